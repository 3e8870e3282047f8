// The state a recorded immediate draw carries: its topology, the shader-selecting flags, the
// bindings of its state blocks and its texture.
#pragma once

#include "CInterface/Ref.hpp"

#include <cstdint>

namespace OrixCommon {

struct ImmediateRenderingState {
    orix_primitive_topology primitiveType = 0; // also 100 fan, 101 quads, 102 polygon
    bool flatShading = false;
    bool lightingEnabled = false;
    uint32_t lightingModel = 0;
    bool texturingEnabled = false;
    bool skinningEnabled = false;
    orix::ref<orix::shader_resource_binding> lightingBinding;
    orix::ref<orix::shader_resource_binding> extraBinding;
    orix::ref<orix::shader_resource_binding> materialBinding;
    orix::ref<orix::shader_resource_binding> transformationBinding;
    orix::ref<orix::shader_resource_binding> skinningBinding;
    orix::ref<orix::texture> texture;
};

} // namespace OrixCommon
