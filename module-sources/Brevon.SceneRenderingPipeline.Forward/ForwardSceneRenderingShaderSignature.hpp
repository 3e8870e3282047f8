// The resource interface that every shader of the forward pipeline shares: six banks (sampling,
// camera, lighting, object, renderable, material), a bank being a descriptor set of the SPIR-V
// and its elements the bindings (Shaders/ForwardShaderInterface.h).
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderSignatureDescription.hpp"

namespace Brevon::Forward {

// Bank 0 has room for one resource binding (the pipeline makes exactly one); the others get the
// builder's default.
Driver::ShaderSignatureDescription forwardSceneRenderingShaderSignature();

} // namespace Brevon::Forward
