// A buffered file stream that may be shared between threads: every operation holds its mutex.
#pragma once

#include "Korvel.Core/BufferedFileStream.hpp"

#include "Korvel.Core/Mutex.hpp"

namespace Korvel::Core {

class LockedBufferedFileStream : public BufferedFileStream {
    KORVEL_CLASS(LockedBufferedFileStream, BufferedFileStream)

public:
    LockedBufferedFileStream() = default;
    ~LockedBufferedFileStream() override;

    // Starts over on an existing descriptor.
    void onHandle(int handle, bool ownsHandle, BufferingMode mode);

    std::int64_t position() override;
    bool atEnd() override;
    bool seek(std::int64_t offset, int whence) override;
    std::int64_t write(const void* bytes, std::uint64_t count) override;
    std::int64_t read(void* destination, std::uint64_t count) override;
    bool flush() override;
    bool close() override;

private:
    Mutex mutex_;
};

} // namespace Korvel::Core
