// The stream a command list records into: plain records laid out back to back in blocks that the
// stream keeps when it is cleared, so recording allocates nothing once the blocks have grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace D3D12OnVulkan {

enum class CommandType : std::uint16_t;

// Every record starts with its type and its size in bytes, trailing elements included.
struct CommandHeader {
    CommandType type;
    std::uint16_t reserved;
    std::uint32_t size;
};

// A record type: a trivially copyable struct derived from CommandHeader with a static `type`.
// Records may be followed by an array of trivially copyable elements.
template <class Record>
concept CommandRecord = std::is_trivially_copyable_v<Record> && std::is_base_of_v<CommandHeader, Record> && requires
{
    Record::commandType;
};

template <class Element>
std::span<const Element> trailingElements(const CommandHeader& record, std::size_t recordSize, std::size_t count)
{
    return {reinterpret_cast<const Element*>(reinterpret_cast<const std::byte*>(&record) + recordSize), count};
}

class CommandStream {
public:
    CommandStream() = default;
    CommandStream(const CommandStream&) = delete;
    CommandStream& operator=(const CommandStream&) = delete;

    // Appends a record followed by count elements, both left for the caller to fill.
    template <CommandRecord Record, class Element = std::byte>
    Record& append(std::size_t count = 0, Element** elements = nullptr)
    {
        static_assert(std::is_trivially_copyable_v<Element> && alignof(Element) <= alignment);
        constexpr std::size_t head = (sizeof(Record) + alignment - 1) / alignment * alignment;
        std::size_t size = (head + count * sizeof(Element) + alignment - 1) / alignment * alignment;
        std::byte* place = reserve(size);
        Record* record = new (place) Record{};
        record->type = Record::commandType;
        record->size = static_cast<std::uint32_t>(size);
        if (elements)
            *elements = reinterpret_cast<Element*>(place + head);
        ++count_;
        return *record;
    }

    // Appends a copy of a record filled in beforehand.
    template <CommandRecord Record>
    Record& push(const Record& record)
    {
        Record& placed = append<Record>();
        CommandHeader header = placed;
        placed = record;
        static_cast<CommandHeader&>(placed) = header;
        return placed;
    }

    // The count elements that follow a record appended with them.
    template <CommandRecord Record, class Element>
    static std::span<const Element> elementsOf(const Record& record, std::size_t count)
    {
        constexpr std::size_t head = (sizeof(Record) + alignment - 1) / alignment * alignment;
        return trailingElements<Element>(record, head, count);
    }

    // Forgets the records; the blocks stay for the next recording.
    void clear();
    std::size_t size() const { return count_; }

    // Visits every record in recording order.
    template <class Visitor>
    void forEach(Visitor&& visitor) const
    {
        for (std::size_t i = 0; i < blocks_.size() && i <= current_; ++i) {
            const Block& block = blocks_[i];
            for (std::size_t offset = 0; offset < block.used;) {
                const auto& header = *reinterpret_cast<const CommandHeader*>(block.bytes.get() + offset);
                visitor(header);
                offset += header.size;
            }
        }
    }

private:
    static constexpr std::size_t alignment = 8;
    static constexpr std::size_t blockSize = 64 * 1024;

    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    std::byte* reserve(std::size_t size);

    std::vector<Block> blocks_;
    std::size_t current_ = 0;
    std::size_t count_ = 0;
};

// The record a header starts, once its type has been checked.
template <CommandRecord Record>
const Record& recordOf(const CommandHeader& header)
{
    return *static_cast<const Record*>(&header);
}

} // namespace D3D12OnVulkan
