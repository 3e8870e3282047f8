# Writes a validated SPIR-V binary as a C++ header of 32-bit words (see KorvelShaders.cmake).
#   cmake -DSPIRV=<file.spv> -DOUTPUT=<file.hpp> -DSYMBOL=<name> -DNAMESPACE=<ns> -DENTRY_POINT=<text> -P EmbedSpirV.cmake
file(READ ${SPIRV} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR remainder "${digits} % 8")
if(digits EQUAL 0 OR NOT remainder EQUAL 0)
  message(FATAL_ERROR "${SPIRV}: a SPIR-V module is a non-empty sequence of 32-bit words")
endif()
# Little-endian bytes to words, eight words a line.
string(REGEX REPLACE "(..)(..)(..)(..)" "0x\\4\\3\\2\\1u, " words "${hex}")
string(REGEX REPLACE "([^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ )" "\\1\n    " words "${words}")
string(STRIP "${words}" words)
if(NOT words MATCHES "^0x07230203u")
  message(FATAL_ERROR "${SPIRV} does not start with the SPIR-V magic number")
endif()
get_filename_component(spirv_name ${SPIRV} NAME)
file(WRITE ${OUTPUT}.new "// Generated from ${spirv_name}: the SPIR-V of \"${ENTRY_POINT}\".
#pragma once
#include <cstdint>

namespace ${NAMESPACE} {

inline constexpr std::uint32_t ${SYMBOL}[] = {
    ${words}
};

} // namespace ${NAMESPACE}
")
file(RENAME ${OUTPUT}.new ${OUTPUT})
