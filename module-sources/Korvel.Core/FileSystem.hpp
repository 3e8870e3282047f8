// A file system that file references are bound to. Paths are bytes with a length; "/" and "\"
// both separate components. Queries on missing paths give false; nothing here raises.
#pragma once

#include "Korvel.Core/BufferedFileStream.hpp"
#include "Korvel.Core/FileStream.hpp"
#include "Korvel.Core/OwnedPointer.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>
#include <functional>

namespace Korvel::Core {

class FileReference;

using FileReferenceAction = std::function<void(const FileReference& child)>;

class FileSystem : public Shareable {
    KORVEL_CLASS(FileSystem, Shareable)

public:
    virtual bool isNative() const = 0;
    virtual bool exists(const char* path, std::uint64_t length) = 0;
    virtual bool isFile(const char* path, std::uint64_t length) = 0;
    virtual bool isDirectory(const char* path, std::uint64_t length) = 0;
    // Calls action with a reference to every entry of the directory but "." and "..".
    virtual void childrenDo(const char* path, std::uint64_t length, const FileReferenceAction& action) = 0;
    // Read streams open existing files; write streams create or truncate. Null when the file
    // does not open.
    virtual OwnedPointer<FileStream> openForRead(const char* path, std::uint64_t length) = 0;
    virtual OwnedPointer<BufferedFileStream> openBufferedForRead(const char* path, std::uint64_t length) = 0;
    virtual OwnedPointer<FileStream> openForWrite(const char* path, std::uint64_t length) = 0;
    virtual OwnedPointer<BufferedFileStream> openBufferedForWrite(const char* path, std::uint64_t length) = 0;
};

} // namespace Korvel::Core
