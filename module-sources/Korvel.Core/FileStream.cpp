/*
 * Turns mode bits into open(2) flags, opens and checks a descriptor, and moves bytes through loops
 * around read(2) and write(2). An open goes from the path copy to openFileByPath, which hands the
 * descriptor to adoptHandle only after its checks pass. The virtual methods forward to the
 * protected direct ones, so a buffering subclass can override them and still reach the descriptor.
 */
#include "Korvel.Core/FileStream.hpp"

#include "Korvel.Core/FileOpenMode.hpp"
#include "Korvel.Core/PosixFiles.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvel::Core {
namespace {

// POSIX leaves the result of a larger count to the implementation, so longer transfers are cut
// into pieces of this size.
constexpr std::uint64_t largestSystemCall = SSIZE_MAX;

int openFlagsFor(std::uint32_t mode)
{
    using namespace FileOpenMode;
    if (mode & (write | append)) {
        int flags = (mode & read) ? O_RDWR : O_WRONLY;
        // Leaving out O_CREAT makes a missing file fail. Otherwise O_EXCL makes an existing one
        // fail unless truncate is set: 0x02 gives O_WRONLY | O_CREAT | O_EXCL, and 0x0a gives
        // O_WRONLY | O_CREAT | O_TRUNC.
        if (mode & mustExist)
            flags |= (mode & truncate) ? O_TRUNC : 0;
        else
            flags |= (mode & truncate) ? (O_CREAT | O_TRUNC) : (O_CREAT | O_EXCL);
        return flags;
    }
    if (mode & read)
        return O_RDONLY;
    return -1;
}

int whenceFor(int whence)
{
    switch (whence) {
    case 0: return SEEK_SET;
    case 1: return SEEK_CUR;
    case 2: return SEEK_END;
    default: return -1;
    }
}

} // namespace

bool openFileByPath(FileStream& stream, const char* path, std::uint32_t mode, mode_t permissions)
{
    const int flags = openFlagsFor(mode);
    if (flags < 0 || path == nullptr)
        return false;
    // Opening a FIFO or a device may wait for a peer for ever; the open does not wait, and what
    // is no regular file is refused for reading (a writer may still write to a device).
    int handle;
    do
        handle = ::open(path, flags | O_CLOEXEC | O_NONBLOCK, permissions);
    while (handle < 0 && errno == EINTR);
    if (handle < 0)
        return false;
    struct stat status;
    const bool writes = (flags & O_ACCMODE) != O_RDONLY;
    // The checks use the open descriptor, not the path, so they concern the very file that will be
    // used. O_NONBLOCK was wanted for the open alone; left set, later reads and writes could fail
    // with EAGAIN instead of waiting.
    if (::fstat(handle, &status) != 0 || S_ISDIR(status.st_mode) || (!writes && !S_ISREG(status.st_mode)) ||
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(handle);
        return false;
    }
    // Adopting closes a descriptor that the stream already owns, so a failed open above leaves the
    // previous one in place.
    stream.adoptHandle(handle, true);
    // This moves the offset once; O_APPEND is not set, so a later seek also moves where writes
    // land.
    if (mode & FileOpenMode::append)
        ::lseek(handle, 0, SEEK_END);
    return true;
}

FileStream::~FileStream()
{
    // Derived destructors have already run here, so a subclass must write out its buffered bytes
    // in its own.
    closeHandleIfOwned();
}

bool FileStream::open(const char* path, std::uint64_t length, std::uint32_t mode)
{
    std::string terminated;
    if (path == nullptr || !PosixFiles::nativePathCopy(std::string_view(path, length), terminated))
        return false;
    return openFileByPath(*this, terminated.c_str(), mode, 0664);
}

void FileStream::adoptHandle(int handle, bool ownsHandle)
{
    // The new descriptor must not be the one already owned, since that one is closed here.
    closeHandleIfOwned();
    handle_ = handle;
    ownsHandle_ = ownsHandle;
    isConsole_ = handle >= 0 && ::isatty(handle) == 1;
    atEndFlag_ = false;
}

bool FileStream::closeHandleIfOwned()
{
    bool closed = true;
    if (ownsHandle_ && handle_ != noHandle)
        closed = ::close(handle_) == 0;
    // An owned descriptor is forgotten even when close fails, because its number may already
    // belong to another file. A borrowed one stays in handle_, still usable.
    if (ownsHandle_)
        handle_ = noHandle;
    ownsHandle_ = false;
    return closed;
}

std::int64_t FileStream::filePointer() const
{
    const off_t offset = handle_ == noHandle ? -1 : ::lseek(handle_, 0, SEEK_CUR);
    // No descriptor, or one that cannot seek such as a pipe, gives 0 rather than an error.
    return offset < 0 ? 0 : offset;
}

bool FileStream::moveFilePointer(std::int64_t offset, int whence)
{
    const int systemWhence = whenceFor(whence);
    if (systemWhence < 0 || handle_ == noHandle)
        return false;
    return ::lseek(handle_, offset, systemWhence) >= 0;
}

std::int64_t FileStream::directWrite(const void* bytes, std::uint64_t count)
{
    if (handle_ == noHandle)
        return -1;
    const char* cursor = static_cast<const char*>(bytes);
    std::uint64_t written = 0;
    while (written < count) {
        const std::uint64_t piece = std::min(count - written, largestSystemCall);
        const ssize_t result = ::write(handle_, cursor + written, piece);
        if (result < 0 && errno == EINTR)
            continue;
        // An error after some progress gives the short count, so callers must compare the result
        // with count and not just test for -1.
        if (result <= 0)
            return written == 0 ? -1 : static_cast<std::int64_t>(written);
        written += static_cast<std::uint64_t>(result);
    }
    return static_cast<std::int64_t>(written);
}

std::int64_t FileStream::directRead(void* destination, std::uint64_t count)
{
    if (handle_ == noHandle)
        return -1;
    char* cursor = static_cast<char*>(destination);
    std::uint64_t got = 0;
    while (got < count) {
        const std::uint64_t piece = std::min(count - got, largestSystemCall);
        const ssize_t result = ::read(handle_, cursor + got, piece);
        if (result < 0 && errno == EINTR)
            continue;
        if (result < 0) {
            if (got == 0)
                return -1;
            break;
        }
        if (result == 0)
            break;
        got += static_cast<std::uint64_t>(result);
        // A terminal delivers a line per read; waiting for more would block the reader.
        if (isConsole_)
            break;
    }
    // Only a read that asked for bytes and got none marks the end: on a 10-byte file, reading 10
    // leaves the flag false, and the next read gives 0 and sets it.
    atEndFlag_ = got == 0 && count != 0;
    return static_cast<std::int64_t>(got);
}

std::int64_t FileStream::position()
{
    return filePointer();
}

bool FileStream::atEnd()
{
    return atEndFlag_;
}

bool FileStream::seek(std::int64_t offset, int whence)
{
    return moveFilePointer(offset, whence);
}

std::int64_t FileStream::write(const void* bytes, std::uint64_t count)
{
    return directWrite(bytes, count);
}

std::int64_t FileStream::read(void* destination, std::uint64_t count)
{
    return directRead(destination, count);
}

} // namespace Korvel::Core
