// The skinning block of a skinned renderable at set 4, binding 0: one matrix per joint. A
// renderable uploads only the matrices of its joints; the block has room for 256.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardShaderInterface.h"

#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

namespace Brevon::Forward {

struct SkinDeformationState {
    Math::Float4x4 skinMatrices[MAXIMUM_SKIN_JOINT_COUNT];
};
static_assert(sizeof(SkinDeformationState) == 16384);

} // namespace Brevon::Forward
