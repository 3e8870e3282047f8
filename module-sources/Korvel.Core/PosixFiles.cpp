/*
 * Answers file-system questions with direct POSIX calls and reports failure as a plain value:
 * missing, no names, or an empty string. Paths from the caller first pass through nativePathCopy,
 * which supplies the terminated string that stat and opendir need. executablePath takes no path
 * and reads the /proc link instead.
 */
#include "Korvel.Core/PosixFiles.hpp"

#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvel::Core::PosixFiles {
namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

} // namespace

bool nativePathCopy(std::string_view path, std::string& copy)
{
    // A C call would stop at the NUL: the three bytes a, NUL, b would open "a". On refusal copy
    // keeps its old content.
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
    // Any stat failure counts as missing, a denied directory on the way included. stat follows
    // symbolic links, so a dangling link is missing too.
    if (!nativePathCopy(path, copy) || ::stat(copy.c_str(), &status) != 0)
        return EntryKind::missing;
    // Whatever exists and is not a directory is a file here, devices and sockets included.
    return S_ISDIR(status.st_mode) ? EntryKind::directory : EntryKind::file;
}

void entryNamesDo(std::string_view directory, const std::function<void(std::string_view name)>& action)
{
    std::string copy;
    if (directory.empty() || !nativePathCopy(directory, copy))
        return;
    // unique_ptr does not call its deleter on null, so a failed opendir never reaches closedir.
    std::unique_ptr<DIR, DirectoryCloser> stream(::opendir(copy.c_str()));
    if (!stream)
        return;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // The name points into the entry that readdir owns and may overwrite on the next turn; an
        // action that keeps it must copy it.
        action(name);
    }
}

std::string executablePath()
{
    // The link's length is unknown beforehand and readlink does not say when it cut the text:
    // a reading that fills the buffer is tried again in a larger one.
    constexpr std::size_t largestPath = std::size_t{1} << 16;
    std::string path(256, '\0');
    // Tries 256, 512 and so on up to 65536 bytes: a 300-byte target fills the first buffer and is
    // read whole into the second.
    while (path.size() <= largestPath) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0)
            return {};
        if (std::size_t(length) < path.size()) {
            path.resize(std::size_t(length));
            return path.front() == '/' ? path : std::string();
        }
        path.resize(path.size() * 2);
    }
    return {};
}

} // namespace Korvel::Core::PosixFiles
