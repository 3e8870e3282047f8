// The POSIX calls behind the native file system. Paths are bytes with a length; each call makes
// its own NUL-terminated copy in which "\" becomes "/", since both separate components.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Korvel::Core::PosixFiles {

// False for bytes holding a NUL, which would name another file than the bytes say.
bool nativePathCopy(std::string_view path, std::string& copy);

enum class EntryKind { missing, file, directory };

EntryKind entryKind(std::string_view path);

// Calls action with the name of every entry of the directory but "." and "..", in the order
// the system reports them. A directory that cannot be read reports nothing; the directory is
// closed also when the action raises.
void entryNamesDo(std::string_view directory, const std::function<void(std::string_view name)>& action);

// The absolute path of the running program's file; empty when the system does not tell it.
std::string executablePath();

} // namespace Korvel::Core::PosixFiles
