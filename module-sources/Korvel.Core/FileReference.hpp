// A path bound to a file system. The path bytes are kept as given: "/" and "\" both separate
// components and nothing normalises them. File-name operations look at the last component only.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/ByteSlice.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/FileSystem.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Korvel::Core {

class FileReference {
public:
    FileReference() = default;

    // Holds the file system strongly (through its weak self) and copies the path.
    static FileReference make(FileSystem& fileSystem, const char* path, std::uint64_t length);

    const SharedPointer<FileSystem>& fileSystem() const { return fileSystem_; }
    const Basl::String& path() const { return path_; }

    // The bytes after the last "." of the last component; the empty slice (null, 0) without one.
    Basl::ByteSlice extension() const;
    // The path without its extension's "." and bytes, then "." and the new extension.
    FileReference withExtension(const char* extension, std::uint64_t length) const;
    // The path, "/" unless it ends with a separator (the empty path gets it too), then the bytes.
    FileReference resolvePath(const char* relative, std::uint64_t length) const;
    FileReference resolveReference(const FileReference& other) const;
    // The path up to its last separator that is not the final byte; ".." without one.
    FileReference parent() const;

    bool exists() const;
    OwnedPointer<FileStream> openForRead() const;
    OwnedPointer<BufferedFileStream> openBufferedForRead() const;
    OwnedPointer<FileStream> openForWrite() const;

private:
    FileReference(SharedPointer<FileSystem> fileSystem, Basl::String path)
        : fileSystem_(std::move(fileSystem)), path_(std::move(path))
    {
    }
    FileReference sibling(Basl::String path) const { return FileReference(fileSystem_, std::move(path)); }

    SharedPointer<FileSystem> fileSystem_;
    Basl::String path_;
};

// The "resources" folder that programs read their fonts, textures and models from, on the
// native file system: the current directory's when it has one, else the one beside the program's
// file (in its folder, then in the folder above, where the build puts it), so that a program
// started from any folder finds its files. "resources" when there is none at all.
FileReference resourcesDirectory();

} // namespace Korvel::Core
