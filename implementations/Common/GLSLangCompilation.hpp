// Source text to SPIR-V words through glslang; the only place that sees glslang's headers.
#pragma once

#include "orix/orix.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OrixCommon {

struct GLSLangCompilation {
    // Source languages 1 to 3 (GLSL) or 5 (HLSL); the caller has checked both values.
    orix_shader_language language = 0;
    orix_shader_type shaderType = 0;
    std::string_view source;
};

// Compiles into words, which the caller hands in empty. The log is replaced by the parser's
// and linker's messages and the generator's. Answers 0 or -9 (the reason is in the log).
orix_error compileWithGLSLang(const GLSLangCompilation& compilation, std::string& log, std::vector<uint32_t>& words);

} // namespace OrixCommon
