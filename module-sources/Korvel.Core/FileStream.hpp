// An unbuffered stream over a POSIX file descriptor.
#pragma once

#include "Korvel.Core/Stream.hpp"

#include <cstdint>
#include <sys/types.h>

namespace Korvel::Core {

class FileStream : public Stream {
    KORVEL_ROOT_CLASS(FileStream)

public:
    static constexpr int noHandle = -1;

    FileStream() = default;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    // Closes the descriptor when this stream owns it.
    ~FileStream() override;

    // Opens the path (bytes, not NUL-terminated) with FileOpenMode bits and permissions 0664.
    bool open(const char* path, std::uint64_t length, std::uint32_t mode);

    int handle() const { return handle_; }
    bool isConsole() const { return isConsole_; }
    bool ownsHandle() const { return ownsHandle_; }

    std::int64_t position() override;
    bool atEnd() override;
    // whence: 0 start, 1 current position, 2 end; other values give false.
    bool seek(std::int64_t offset, int whence) override;
    // Loop until all bytes are written; -1 when nothing could be written.
    std::int64_t write(const void* bytes, std::uint64_t count) override;
    // Loop until count bytes or the end of the file (a console answers what one read gives).
    std::int64_t read(void* destination, std::uint64_t count) override;

protected:
    std::int64_t directWrite(const void* bytes, std::uint64_t count);
    std::int64_t directRead(void* destination, std::uint64_t count);
    std::int64_t filePointer() const;
    bool moveFilePointer(std::int64_t offset, int whence);
    // Adopts the descriptor; a descriptor this stream already owns is closed first.
    void adoptHandle(int handle, bool ownsHandle);
    // Closes the descriptor when owned; false when close(2) reports an error.
    bool closeHandleIfOwned();
    void forgetHandle() { handle_ = noHandle; }

private:
    friend bool openFileByPath(FileStream& stream, const char* path, std::uint32_t mode, mode_t permissions);

    int handle_ = noHandle;
    bool isConsole_ = false;
    bool ownsHandle_ = false;
    bool atEndFlag_ = false;
};

// Opens a NUL-terminated path with FileOpenMode bits. Write or append without mustExist creates
// (O_CREAT|O_EXCL, or O_CREAT|O_TRUNC with truncate); with mustExist only truncate adds O_TRUNC.
// Read alone opens an existing file; mode 0 opens nothing. Directories do not open.
bool openFileByPath(FileStream& stream, const char* path, std::uint32_t mode, mode_t permissions);

} // namespace Korvel::Core
