#include "SharedObjectCheck.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OrixLoader {

namespace {

constexpr unsigned char machineClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char machineByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Closes the descriptor on every way out.
class OpenFile {
public:
    explicit OpenFile(const std::string& path) : descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) { }
    ~OpenFile()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // All size bytes at offset, or false.
    bool read(uint64_t offset, void* into, uint64_t size) const
    {
        auto* bytes = static_cast<unsigned char*>(into);
        while (size > 0) {
            const ssize_t got = pread(descriptor, bytes, size, static_cast<off_t>(offset));
            if (got <= 0)
                return false;
            bytes += got;
            offset += static_cast<uint64_t>(got);
            size -= static_cast<uint64_t>(got);
        }
        return true;
    }

    int descriptor;
};

// The range [offset, offset + size) lies inside a file of fileSize bytes, without overflow.
bool insideFile(uint64_t offset, uint64_t size, uint64_t fileSize)
{
    return offset <= fileSize && size <= fileSize - offset;
}

bool isUsableHeader(const ElfW(Ehdr) & header)
{
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == machineClass &&
           header.e_ident[EI_DATA] == machineByteOrder && header.e_ident[EI_VERSION] == EV_CURRENT &&
           header.e_type == ET_DYN && header.e_phentsize == sizeof(ElfW(Phdr)) && header.e_phnum > 0;
}

} // namespace

bool isCompleteSharedObject(const std::string& path)
{
    const OpenFile file(path);
    struct stat attributes { };
    if (file.descriptor < 0 || fstat(file.descriptor, &attributes) != 0 || !S_ISREG(attributes.st_mode) ||
        attributes.st_size < 0)
        return false;
    const auto fileSize = static_cast<uint64_t>(attributes.st_size);

    ElfW(Ehdr) header{};
    if (!file.read(0, &header, sizeof header) || !isUsableHeader(header))
        return false;
    const uint64_t tableSize = uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (!insideFile(header.e_phoff, tableSize, fileSize))
        return false;
    // At most 65535 entries, and no more than the file holds.
    std::vector<ElfW(Phdr)> programHeaders(header.e_phnum);
    if (!file.read(header.e_phoff, programHeaders.data(), tableSize))
        return false;
    for (const ElfW(Phdr) & segment : programHeaders) {
        if (segment.p_type == PT_LOAD && !insideFile(segment.p_offset, segment.p_filesz, fileSize))
            return false;
    }
    return true;
}

} // namespace OrixLoader
