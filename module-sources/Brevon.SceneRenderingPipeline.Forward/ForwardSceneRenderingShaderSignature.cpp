/*
 * Builds the binding layout, where order is the contract: the position of a bank gives its set
 * number and the position of an element its binding number. Reordering either one breaks the match
 * with the shaders.
 */
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingShaderSignature.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardShaderInterface.h"

#include <initializer_list>

namespace Brevon::Forward {

Driver::ShaderSignatureDescription forwardSceneRenderingShaderSignature()
{
    using Type = Driver::ShaderBindingType;
    // Adds the types in list order; a maxBindings of 0 selects the default capacity.
    const auto bank = [](std::uint64_t maxBindings, std::initializer_list<Type> types) {
        Driver::ShaderSignatureBankDescription description;
        description.maxBindings = maxBindings;
        for (Type type : types)
            description.addElement(type);
        return description;
    };
    const Type image = Type::SampledImage;
    const Type uniform = Type::UniformBuffer;
    const Type sampler = Type::Sampler;
    Driver::ShaderSignatureDescription signature;
    // Seven samplers, filled by the pipeline's single sampling binding.
    signature.addBank(bank(1, {sampler, sampler, sampler, sampler, sampler, sampler, sampler}));
    signature.addBank(bank(0, {uniform, Type::StorageBuffer}));
    signature.addBank(bank(0, {uniform, image, image, image, image, image, image}));
    signature.addBank(bank(0, {uniform}));
    signature.addBank(bank(0, {uniform}));
    signature.addBank(bank(0, {uniform, image, image, image, image, image}));
    return signature;
}

} // namespace Brevon::Forward
