/*
 * Answers path queries, lists directories and opens streams through PosixFiles and the stream
 * classes. Queries go through kindOf and ask again on each call, as nothing is cached here. The
 * four open methods differ only in stream class and mode, and share openStream. The single
 * instance is built under singletonFlag and dropped by a function registered to run at exit.
 */
#include "Korvel.Core/NativeFileSystem.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"
#include "Korvel.Core/FileOpenMode.hpp"
#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/OnceFlag.hpp"
#include "Korvel.Core/PosixFiles.hpp"

#include <string>
#include <string_view>

namespace Korvel::Core {
namespace {

using PosixFiles::EntryKind;

SharedPointer<FileSystem> singleton;
// Stays done after releaseSingleton, so a later nativeFileSystem() call returns an empty pointer
// and does not build a second instance.
OnceFlag singletonFlag;

EntryKind kindOf(const char* path, std::uint64_t length)
{
    return PosixFiles::entryKind(std::string_view(path, length));
}

// Takes ownership of a fresh stream and returns it opened, or returns an empty pointer when open
// fails; callers must test the result before using it.
template <class StreamClass>
OwnedPointer<StreamClass> openStream(
    OwnedPointer<StreamClass> stream, const char* path, std::uint64_t length, std::uint32_t mode)
{
    if (!stream->open(path, length, mode))
        stream.reset();
    return stream;
}

void releaseSingleton()
{
    // Drops only this variable's reference; an instance that others still hold lives on until they
    // let go.
    singleton.reset();
}

} // namespace

bool NativeFileSystem::exists(const char* path, std::uint64_t length)
{
    return kindOf(path, length) != EntryKind::missing;
}

bool NativeFileSystem::isFile(const char* path, std::uint64_t length)
{
    return kindOf(path, length) == EntryKind::file;
}

bool NativeFileSystem::isDirectory(const char* path, std::uint64_t length)
{
    return kindOf(path, length) == EntryKind::directory;
}

void NativeFileSystem::childrenDo(const char* path, std::uint64_t length, const FileReferenceAction& action)
{
    std::string prefix;
    // An empty path lists nothing, and neither does one that nativePathCopy rejects. The test also
    // comes before back(), which needs a non-empty string.
    if (length == 0 || !PosixFiles::nativePathCopy(std::string_view(path, length), prefix))
        return;
    // "a/b" becomes "a/b/", while "a/" stays as it is, so child paths get no doubled slash.
    if (prefix.back() != '/')
        prefix += '/';
    PosixFiles::entryNamesDo(prefix, [&](std::string_view name) {
        const std::string childPath = prefix + std::string(name);
        action(FileReference::make(*this, childPath.data(), childPath.size()));
    });
}

OwnedPointer<FileStream> NativeFileSystem::openForRead(const char* path, std::uint64_t length)
{
    return openStream(makeOwnedObject<FileStream>(), path, length, FileOpenMode::readExisting);
}

OwnedPointer<BufferedFileStream> NativeFileSystem::openBufferedForRead(const char* path, std::uint64_t length)
{
    return openStream(
        makeOwnedObject<BufferedFileStream>(BufferingMode::full), path, length, FileOpenMode::readExisting);
}

OwnedPointer<FileStream> NativeFileSystem::openForWrite(const char* path, std::uint64_t length)
{
    return openStream(makeOwnedObject<FileStream>(), path, length, FileOpenMode::writeCreatingOrTruncating);
}

OwnedPointer<BufferedFileStream> NativeFileSystem::openBufferedForWrite(const char* path, std::uint64_t length)
{
    return openStream(makeOwnedObject<BufferedFileStream>(BufferingMode::full), path, length,
        FileOpenMode::writeCreatingOrTruncating);
}

SharedPointer<FileSystem> nativeFileSystem()
{
    // If construction throws, onceInitialize raises the same error again on every later call.
    onceInitialize(singletonFlag, [] { singleton = makeSharedObject<NativeFileSystem>(); });
    return singleton;
}

void registerNativeFileSystemRelease()
{
    registerAtExit(&releaseSingleton);
}

} // namespace Korvel::Core
