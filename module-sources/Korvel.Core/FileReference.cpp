/*
 * Derives new paths by editing path bytes, and forwards opening and existence queries to the bound
 * file system. The deriving methods build a new string and wrap it through sibling, so the result
 * shares the file system and the original reference stays unchanged. With no file system bound,
 * exists gives false and the open calls give null.
 */
#include "Korvel.Core/FileReference.hpp"

#include "Korvel.Core/NativeFileSystem.hpp"
#include "Korvel.Core/PathText.hpp"
#include "Korvel.Core/PosixFiles.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <string>

namespace Korvel::Core {

FileReference FileReference::make(FileSystem& fileSystem, const char* path, std::uint64_t length)
{
    return FileReference(strongFromSelf(&fileSystem), Basl::String::fromBytesOrNull(path, length));
}

Basl::ByteSlice FileReference::extension() const
{
    const std::uint64_t dot = PathText::extensionDot(path_.view());
    if (dot == PathText::none)
        return {};
    // For "a/b.txt" the dot is at 3, so the slice starts at 4 and has 7 - 3 - 1 = 3 bytes. It
    // points into path_ and must not outlive it.
    return {path_.data() + dot + 1, path_.size() - dot - 1};
}

FileReference FileReference::withExtension(const char* extension, std::uint64_t length) const
{
    const std::uint64_t dot = PathText::extensionDot(path_.view());
    // Cutting before the dot lets one path serve both cases: "a/b.txt" and "a/b" both become
    // "a/b.png" for "png".
    Basl::String path = path_.substring(0, dot == PathText::none ? path_.size() : dot);
    path.add('.');
    path.addBytes(extension, length);
    return sibling(std::move(path));
}

FileReference FileReference::resolvePath(const char* relative, std::uint64_t length) const
{
    Basl::String path = path_;
    if (PathText::needsSeparatorBeforeChild(path_.view()))
        path.add('/');
    // The bytes are appended as they are, so a leading "/" does not make the result absolute.
    path.addBytes(relative, length);
    return sibling(std::move(path));
}

FileReference FileReference::resolveReference(const FileReference& other) const
{
    // Only the other's path is used; the result stays on this reference's file system.
    return resolvePath(other.path_.data(), other.path_.size());
}

FileReference FileReference::parent() const
{
    const std::uint64_t length = PathText::parentLength(path_.view());
    if (length == PathText::none)
        return sibling(Basl::String(".."));
    return sibling(path_.substring(0, length));
}

bool FileReference::exists() const
{
    return fileSystem_ && fileSystem_->exists(path_.data(), path_.size());
}

OwnedPointer<FileStream> FileReference::openForRead() const
{
    return fileSystem_ ? fileSystem_->openForRead(path_.data(), path_.size()) : nullptr;
}

OwnedPointer<BufferedFileStream> FileReference::openBufferedForRead() const
{
    return fileSystem_ ? fileSystem_->openBufferedForRead(path_.data(), path_.size()) : nullptr;
}

OwnedPointer<FileStream> FileReference::openForWrite() const
{
    return fileSystem_ ? fileSystem_->openForWrite(path_.data(), path_.size()) : nullptr;
}

FileReference resourcesDirectory()
{
    FileSystem& files = *nativeFileSystem();
    if (!files.isDirectory("resources", 9)) {
        std::string folder = PosixFiles::executablePath();
        // For a program at "/x/bin/app" the first pass tries "/x/bin/resources" and the second
        // "/x/resources". The resize drops the separator too, so that the next rfind finds the one
        // above it.
        for (int level = 0; level < 2; ++level) {
            const std::size_t separator = folder.rfind('/');
            if (separator == std::string::npos)
                break;
            folder.resize(separator);
            const std::string candidate = folder + "/resources";
            if (files.isDirectory(candidate.data(), candidate.size()))
                return FileReference::make(files, candidate.data(), candidate.size());
        }
    }
    return FileReference::make(files, "resources", 9);
}

} // namespace Korvel::Core
