/*
 * Serialises a buffered file stream by taking mutex_ in each operation and then calling the
 * BufferedFileStream version by qualified name. The mutex is recursive, so a base method that
 * calls back into one of these overrides on the same thread does not deadlock.
 */
#include "Korvel.Core/LockedBufferedFileStream.hpp"

namespace Korvel::Core {

using Lock = MutexLock;

LockedBufferedFileStream::~LockedBufferedFileStream()
{
    // Closes while mutex_ still exists: members are destroyed before the base destructor runs.
    LockedBufferedFileStream::close();
}

void LockedBufferedFileStream::onHandle(int handle, bool ownsHandle, BufferingMode mode)
{
    // One lock spans all three steps, so no other thread can use the stream between the old
    // descriptor and the new one.
    Lock lock(mutex_);
    BufferedFileStream::close();
    adoptHandle(handle, ownsHandle);
    setBufferingMode(mode);
}

std::int64_t LockedBufferedFileStream::position()
{
    Lock lock(mutex_);
    return BufferedFileStream::position();
}

bool LockedBufferedFileStream::atEnd()
{
    Lock lock(mutex_);
    return BufferedFileStream::atEnd();
}

bool LockedBufferedFileStream::seek(std::int64_t offset, int whence)
{
    Lock lock(mutex_);
    return BufferedFileStream::seek(offset, whence);
}

std::int64_t LockedBufferedFileStream::write(const void* bytes, std::uint64_t count)
{
    Lock lock(mutex_);
    return BufferedFileStream::write(bytes, count);
}

std::int64_t LockedBufferedFileStream::read(void* destination, std::uint64_t count)
{
    Lock lock(mutex_);
    return BufferedFileStream::read(destination, count);
}

bool LockedBufferedFileStream::flush()
{
    Lock lock(mutex_);
    return BufferedFileStream::flush();
}

bool LockedBufferedFileStream::close()
{
    Lock lock(mutex_);
    // Without a descriptor, closing succeeds and does not reach the base class.
    if (handle() == noHandle)
        return true;
    return BufferedFileStream::close();
}

} // namespace Korvel::Core
