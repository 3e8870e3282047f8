// SPIR-V modules as HLSL for shader model 5.1, with descriptor bindings moved onto a shader
// signature's banks: a descriptor set is a bank (and register space), a binding an element of it.
#pragma once

#include "orix/orix.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OrixD3D12 {

// What a shader signature offers a shader: per bank the register of each element, and the
// number of 32-bit push constants (in the register space just past the banks).
struct ShaderBindingLayout {
    std::vector<std::vector<uint32_t>> elementRegisters;
    uint32_t pushConstantCount = 0;
};

// Translates the entry point of the stage (0 vertex to 5 tessellation evaluation). Every
// failure appends its reason to the log: -4 for a set or binding outside the layout, -9 for a
// module, entry point or stage the translator refuses. The module's words are copied first, so
// the bytes need no alignment; a length that is not a whole number of words is refused.
orix_error translateSpirvToHlsl(const std::string& spirvBytes, uint32_t stage, const std::string& entryPoint,
    const ShaderBindingLayout& layout, std::string& hlsl, std::string& log);

} // namespace OrixD3D12
