#include "Korvel.Core/StandardErrorStream.hpp"

#include <cerrno>
#include <new>
#include <unistd.h>

namespace Korvel::Core {
namespace {

// Write-only and unbuffered: every write goes to descriptor 2 at once, so nothing is lost
// when the process aborts right after.
class DescriptorTwoStream final : public Stream {
    KORVEL_ROOT_CLASS(DescriptorTwoStream)

    std::int64_t position() override { return -1; }
    bool atEnd() override { return true; }
    bool seek(std::int64_t, int) override { return false; }
    std::int64_t read(void*, std::uint64_t) override { return -1; }

    std::int64_t write(const void* bytes, std::uint64_t count) override
    {
        auto* next = static_cast<const char*>(bytes);
        std::uint64_t left = count;
        while (left > 0) {
            ssize_t written = ::write(2, next, left);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return -1;
            }
            next += written;
            left -= static_cast<std::uint64_t>(written);
        }
        return static_cast<std::int64_t>(count);
    }
};

} // namespace

Stream& standardErrorStream()
{
    // Never destroyed: clean-ups at exit and the abort report may still write to it.
    alignas(DescriptorTwoStream) static unsigned char storage[sizeof(DescriptorTwoStream)];
    static Stream* stream = ::new (storage) DescriptorTwoStream();
    return *stream;
}

} // namespace Korvel::Core
