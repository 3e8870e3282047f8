/*
 * Puts one buffer between the callers and a file, holding either pending output or read-ahead but
 * never both. A buffered read first writes out pending output, and a buffered write first gives
 * back the unread bytes, so the file pointer and the buffer stay in step. Output that could not be
 * written is remembered in outputLost_ until flush or close reports it; the destructor closes too,
 * but drops that result.
 */
#include "Korvel.Core/BufferedFileStream.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Core {

BufferedFileStream::~BufferedFileStream()
{
    BufferedFileStream::close();
}

std::uint8_t* BufferedFileStream::ensureBuffer()
{
    if (!buffer_)
        buffer_.reset(new std::uint8_t[bufferSize]);
    return buffer_.get();
}

void BufferedFileStream::writeOutPrefix(std::uint64_t count)
{
    if (count == 0)
        return;
    // A failed or short write is not retried: the bytes leave the buffer all the same, and only
    // the flag tells of the loss.
    if (directWrite(buffer_.get(), count) != static_cast<std::int64_t>(count))
        outputLost_ = true;
    std::memmove(buffer_.get(), buffer_.get() + count, pendingWrite_ - count);
    pendingWrite_ -= count;
}

void BufferedFileStream::writeOutPending()
{
    writeOutPrefix(pendingWrite_);
}

void BufferedFileStream::flushThroughLastLineEnd(std::uint64_t firstNewByte)
{
    // Searches backwards through the new bytes only. If "ab\ncd" enters an empty buffer, the first
    // three bytes go out and "cd" waits.
    for (std::uint64_t i = pendingWrite_; i > firstNewByte; --i) {
        const std::uint8_t byte = buffer_[i - 1];
        if (byte == '\r' || byte == '\n') {
            writeOutPrefix(i);
            return;
        }
    }
}

void BufferedFileStream::dropReadAhead()
{
    // The descriptor stands past the unread bytes; without the move back a later write or a
    // relative seek would land beyond where the reader stopped.
    if (unreadBytes() > 0)
        moveFilePointer(-static_cast<std::int64_t>(unreadBytes()), 1);
    readPosition_ = readEnd_ = 0;
}

std::int64_t BufferedFileStream::position()
{
    // The file pointer stands after the read-ahead: with 100 bytes fetched and 40 consumed, the
    // position is 100 - 60 = 40. Pending output is added instead, as the file has not received it
    // yet.
    if (unreadBytes() > 0)
        return filePointer() - static_cast<std::int64_t>(unreadBytes());
    return filePointer() + static_cast<std::int64_t>(pendingWrite_);
}

bool BufferedFileStream::atEnd()
{
    if (unreadBytes() > 0)
        return false;
    // The base class then judges the end with the pending output already written.
    writeOutPending();
    return FileStream::atEnd();
}

bool BufferedFileStream::seek(std::int64_t offset, int whence)
{
    // Written out without taking the loss report, which stays for the next flush or close.
    writeOutPending();
    dropReadAhead();
    return moveFilePointer(offset, whence);
}

std::int64_t BufferedFileStream::write(const void* bytes, std::uint64_t count)
{
    if (!buffered())
        return directWrite(bytes, count);
    if (count == 0)
        return 0;
    if (handle() == noHandle)
        return -1; // closed: holding the bytes would report success for output that never goes out
    dropReadAhead();
    std::uint8_t* buffer = ensureBuffer();
    // Comparing with the free room avoids a sum that could wrap. Older bytes go out first to keep
    // the order; a count of exactly bufferSize still fits the emptied buffer.
    if (count > bufferSize - pendingWrite_) {
        writeOutPending();
        if (count > bufferSize)
            return directWrite(bytes, count);
    }
    const std::uint64_t firstNewByte = pendingWrite_;
    std::memcpy(buffer + pendingWrite_, bytes, count);
    pendingWrite_ += count;
    if (bufferingMode_ == BufferingMode::line)
        flushThroughLastLineEnd(firstNewByte);
    return static_cast<std::int64_t>(count);
}

std::int64_t BufferedFileStream::read(void* destination, std::uint64_t count)
{
    if (!buffered())
        return directRead(destination, count);
    if (count == 0)
        return 0;
    writeOutPending();
    std::uint8_t* out = static_cast<std::uint8_t*>(destination);
    if (unreadBytes() >= count) {
        std::memcpy(out, buffer_.get() + readPosition_, count);
        readPosition_ += count;
        return static_cast<std::int64_t>(count);
    }
    const std::uint64_t taken = unreadBytes();
    if (taken > 0)
        std::memcpy(out, buffer_.get() + readPosition_, taken);
    readPosition_ = readEnd_ = 0;
    const std::uint64_t rest = count - taken;
    // A remainder of at least a whole buffer goes straight to the destination, saving a second
    // copy.
    if (rest >= bufferSize) {
        const std::int64_t direct = directRead(out + taken, rest);
        if (taken == 0)
            return direct;
        // An error after some buffered bytes is not reported here; the caller gets the count of
        // those bytes.
        return static_cast<std::int64_t>(taken) + std::max<std::int64_t>(direct, 0);
    }
    const std::int64_t filled = directRead(ensureBuffer(), bufferSize);
    if (filled < 0)
        return taken > 0 ? static_cast<std::int64_t>(taken) : -1;
    const std::uint64_t copied = std::min(rest, static_cast<std::uint64_t>(filled));
    std::memcpy(out + taken, buffer_.get(), copied);
    // If 10 bytes are wanted, 4 were unread and the fill brings 100, then 6 are copied and 94 stay
    // unread.
    readEnd_ = static_cast<std::uint64_t>(filled);
    readPosition_ = copied;
    return static_cast<std::int64_t>(taken + copied);
}

bool BufferedFileStream::flush()
{
    if (pendingWrite_ > 0)
        writeOutPending();
    // A loss is reported once; the next flush succeeds unless more output is lost.
    const bool succeeded = !outputLost_;
    outputLost_ = false;
    return succeeded;
}

bool BufferedFileStream::close()
{
    // Pending output must go out while the handle is still open. The handle is closed and
    // forgotten even when this fails.
    const bool flushed = BufferedFileStream::flush();
    readPosition_ = readEnd_ = 0;
    const bool closed = closeHandleIfOwned();
    forgetHandle();
    return flushed && closed;
}

} // namespace Korvel::Core
