// A buffer in process memory: one zeroed block that never moves, since command lists and
// bindings capture its address.
#pragma once

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftBuffer final : public Buffer {
    KORVEL_CLASS(SoftBuffer, Buffer)

public:
    // Empty when the storage cannot be allocated; initialData may be null.
    static Core::SharedPointer<SoftBuffer> create(const BufferDescription& description, const void* initialData);

    ~SoftBuffer() override;

    BufferDescription getDescription() const override { return description; }
    std::uint32_t getStride() const override { return description.stride; }
    std::uint64_t getSize() const override { return description.size; }
    void* map(std::uint32_t) override { return storage; }
    void unmap() override { }
    // Both copy at most up to the end of the buffer.
    void uploadBufferData(std::uint64_t offset, std::uint64_t size, const void* data) override;
    void readBufferData(std::uint64_t offset, std::uint64_t size, void* destination) override;
    void flushWholeBuffer() override { }
    void invalidateWholeBuffer() override { }

    std::uint8_t* data() const { return storage; }

private:
    BufferDescription description;
    std::uint8_t* storage = nullptr;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
