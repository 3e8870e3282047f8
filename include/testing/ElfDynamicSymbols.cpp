#include "testing/ElfDynamicSymbols.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace OrixTest {
namespace {

class ElfImage {
public:
    explicit ElfImage(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw std::runtime_error("cannot read " + path);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    template <class T>
    T read(uint64_t offset) const
    {
        if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
            throw std::runtime_error("ELF read out of bounds");
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
        return value;
    }

    std::string readString(uint64_t tableOffset, uint64_t tableSize, uint32_t index) const
    {
        if (index >= tableSize || tableOffset > bytes.size() || bytes.size() - tableOffset < tableSize)
            throw std::runtime_error("ELF string out of bounds");
        const char* begin = bytes.data() + tableOffset + index;
        const void* end = std::memchr(begin, 0, tableSize - index);
        if (end == nullptr)
            throw std::runtime_error("unterminated ELF string");
        return std::string(begin, static_cast<const char*>(end));
    }

    size_t size() const { return bytes.size(); }

private:
    std::vector<char> bytes;
};

struct Section {
    uint32_t type;
    uint64_t offset;
    uint64_t size;
    uint32_t link;
    uint64_t entrySize;
};

constexpr uint32_t dynamicSymbolSection = 11;
constexpr uint64_t symbolSize = 24;

Section readSection(const ElfImage& image, uint64_t headerOffset)
{
    return {image.read<uint32_t>(headerOffset + 4), image.read<uint64_t>(headerOffset + 24),
        image.read<uint64_t>(headerOffset + 32), image.read<uint32_t>(headerOffset + 40),
        image.read<uint64_t>(headerOffset + 56)};
}

} // namespace

std::set<std::string> definedDynamicSymbols(const std::string& path)
{
    const ElfImage image(path);
    if (image.read<uint32_t>(0) != 0x464c457fu || image.read<uint8_t>(4) != 2 || image.read<uint8_t>(5) != 1)
        throw std::runtime_error(path + " is no 64-bit little-endian ELF file");
    const uint64_t sectionHeaders = image.read<uint64_t>(0x28);
    const uint16_t sectionHeaderSize = image.read<uint16_t>(0x3a);
    const uint16_t sectionCount = image.read<uint16_t>(0x3c);

    std::set<std::string> names;
    for (uint16_t i = 0; i < sectionCount; ++i) {
        const Section symbols = readSection(image, sectionHeaders + uint64_t{i} * sectionHeaderSize);
        if (symbols.type != dynamicSymbolSection)
            continue;
        if (symbols.entrySize != symbolSize || symbols.link >= sectionCount)
            throw std::runtime_error("unexpected dynamic symbol table");
        const Section strings = readSection(image, sectionHeaders + uint64_t{symbols.link} * sectionHeaderSize);
        for (uint64_t offset = symbols.offset; offset + symbolSize <= symbols.offset + symbols.size;
             offset += symbolSize) {
            const uint8_t binding = image.read<uint8_t>(offset + 4) >> 4;
            const uint16_t sectionIndex = image.read<uint16_t>(offset + 6);
            if (sectionIndex != 0 && (binding == 1 || binding == 2))
                names.insert(image.readString(strings.offset, strings.size, image.read<uint32_t>(offset)));
        }
    }
    return names;
}

} // namespace OrixTest
