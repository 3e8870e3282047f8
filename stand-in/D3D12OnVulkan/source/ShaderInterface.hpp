// The stage interface of compiled HLSL: locations from the semantics, so that stages compiled
// apart meet. TEXCOORDn is location n; other semantics take the lowest free locations in the order
// they are declared.
#pragma once

#include "ShaderCode.hpp"

#include <string>
#include <vector>

namespace D3D12OnVulkan {

// Rewrites the module's input and output locations from the semantic decorations the HLSL front
// end left, then removes those decorations and their extensions. The vertex stage's inputs are
// listed with their semantics. False (with the reason) for a module whose semantics collide.
bool assignInterfaceLocations(
    std::vector<std::uint32_t>& spirv, ShaderStage stage, std::vector<InputSemantic>& vertexInputs, std::string& error);

} // namespace D3D12OnVulkan
