// A file stream with one 4096-byte buffer that holds either read-ahead or pending output.
#pragma once

#include "Korvel.Core/FileStream.hpp"

#include <cstdint>
#include <memory>

namespace Korvel::Core {

enum class BufferingMode : std::uint32_t {
    unbuffered = 0,
    full = 1,
    // Output is written out up to the last carriage return or line feed of each write.
    line = 2,
};

class BufferedFileStream : public FileStream {
    KORVEL_CLASS(BufferedFileStream, FileStream)

public:
    static constexpr std::uint64_t bufferSize = 4096;

    explicit BufferedFileStream(BufferingMode mode = BufferingMode::full) : bufferingMode_(mode) { }
    // Closes (flushing first); the buffer goes with the object.
    ~BufferedFileStream() override;

    BufferingMode bufferingMode() const { return bufferingMode_; }
    void setBufferingMode(BufferingMode mode) { bufferingMode_ = mode; }
    std::uint64_t pendingOutput() const { return pendingWrite_; }

    // Positions are logical: what the reader or writer has seen, not the descriptor's offset.
    std::int64_t position() override;
    bool atEnd() override;
    bool seek(std::int64_t offset, int whence) override;
    std::int64_t write(const void* bytes, std::uint64_t count) override;
    std::int64_t read(void* destination, std::uint64_t count) override;
    // False when buffered output written since the last flush could not be written out;
    // the bytes are dropped either way.
    bool flush() override;
    // Flushes and gives up the descriptor (closing it when owned).
    bool close() override;

private:
    bool buffered() const { return bufferingMode_ != BufferingMode::unbuffered; }
    std::uint8_t* ensureBuffer();
    void writeOutPending();
    void writeOutPrefix(std::uint64_t count);
    void flushThroughLastLineEnd(std::uint64_t firstNewByte);
    // Forgets the unread read-ahead and moves the descriptor back to the logical position.
    void dropReadAhead();
    std::uint64_t unreadBytes() const { return readEnd_ - readPosition_; }

    BufferingMode bufferingMode_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::uint64_t readPosition_ = 0;
    std::uint64_t readEnd_ = 0;
    std::uint64_t pendingWrite_ = 0;
    bool outputLost_ = false;
};

} // namespace Korvel::Core
