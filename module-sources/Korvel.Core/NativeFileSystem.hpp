// The file system of the process, over POSIX calls; one instance, made on first use.
#pragma once

#include "Korvel.Core/FileSystem.hpp"
#include "Korvel.Core/SharedPointer.hpp"

namespace Korvel::Core {

class NativeFileSystem final : public FileSystem {
    KORVEL_CLASS(NativeFileSystem, FileSystem)

public:
    bool isNative() const override { return true; }
    bool exists(const char* path, std::uint64_t length) override;
    bool isFile(const char* path, std::uint64_t length) override;
    bool isDirectory(const char* path, std::uint64_t length) override;
    // Children are named by the directory path with "\" turned into "/", a "/", and the entry name.
    void childrenDo(const char* path, std::uint64_t length, const FileReferenceAction& action) override;
    OwnedPointer<FileStream> openForRead(const char* path, std::uint64_t length) override;
    OwnedPointer<BufferedFileStream> openBufferedForRead(const char* path, std::uint64_t length) override;
    OwnedPointer<FileStream> openForWrite(const char* path, std::uint64_t length) override;
    OwnedPointer<BufferedFileStream> openBufferedForWrite(const char* path, std::uint64_t length) override;
};

SharedPointer<FileSystem> nativeFileSystem();

// Registers the release of the singleton at exit; the core module's initialiser calls it after
// the standard streams are set up, so the file system goes first.
void registerNativeFileSystemRelease();

} // namespace Korvel::Core
