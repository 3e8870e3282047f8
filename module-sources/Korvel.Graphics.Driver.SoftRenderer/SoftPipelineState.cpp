/*
 * Copies a pipeline description and resolves its vertex and fragment stages to native function
 * pointers once, at creation, so that later users can read them without a cast.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftPipelineState.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftShader.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

NativeShaderFunction nativeFunctionOf(const Core::SharedPointer<ShaderStageHandle>& stage)
{
    // The cast gives null both for an absent stage and for one of another class, so either ends as
    // a null function.
    auto* softStage = dynamic_cast<SoftShaderStageHandle*>(stage.get());
    return softStage != nullptr ? softStage->entryPoint.nativeFunction : nullptr;
}

} // namespace

Core::SharedPointer<SoftPipelineState> SoftPipelineState::create(const PipelineStateDescription& description)
{
    Core::SharedPointer<SoftPipelineState> state = Core::makeSharedObject<SoftPipelineState>();
    state->description = description;
    state->vertexFunction = nativeFunctionOf(description.vertexStage);
    state->fragmentFunction = nativeFunctionOf(description.fragmentStage);
    return state;
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
