#include "Korvel.Core/PosixFiles.hpp"

#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace Korvel::Core::PosixFiles {
namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

} // namespace

bool nativePathCopy(std::string_view path, std::string& copy)
{
    if (path.find('\0') != std::string_view::npos)
        return false;
    copy.assign(path);
    for (char& byte : copy) {
        if (byte == '\\')
            byte = '/';
    }
    return true;
}

EntryKind entryKind(std::string_view path)
{
    std::string copy;
    struct stat status;
    if (!nativePathCopy(path, copy) || ::stat(copy.c_str(), &status) != 0)
        return EntryKind::missing;
    return S_ISDIR(status.st_mode) ? EntryKind::directory : EntryKind::file;
}

void entryNamesDo(std::string_view directory, const std::function<void(std::string_view name)>& action)
{
    std::string copy;
    if (directory.empty() || !nativePathCopy(directory, copy))
        return;
    std::unique_ptr<DIR, DirectoryCloser> stream(::opendir(copy.c_str()));
    if (!stream)
        return;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        action(name);
    }
}

} // namespace Korvel::Core::PosixFiles
