// Whether a file is a whole shared object of this machine's class. The dynamic linker maps a
// library's loadable segments as their headers give them, without holding them against the
// file's size: a library cut short raises SIGBUS inside dlopen as soon as a page past its end
// is touched. Discovery asks this first and skips what fails, as it skips other unusable files.
#pragma once

#include <string>

namespace OrixLoader {

// The ELF header, the program headers and every loadable segment's bytes lie inside the file.
bool isCompleteSharedObject(const std::string& path);

} // namespace OrixLoader
