// The names a shared library defines in its dynamic symbol table, read from the ELF file.
#pragma once

#include <set>
#include <string>

namespace OrixTest {

// The global and weak symbols defined by a 64-bit little-endian ELF file. Throws for a file
// that is not one or whose tables do not fit inside it.
std::set<std::string> definedDynamicSymbols(const std::string& path);

} // namespace OrixTest
