/*
 * Creates the device objects that do not depend on any particular draw. The signature comes first
 * because the sampler's binding is made from it; the vertex layout needs only the device. Each
 * helper returns an empty result when the device refuses an object, and create turns that into
 * false.
 */
#include "Common/ImmediateSharedObjects.hpp"

#include "CInterface/Handles.hpp"

namespace OrixCommon {
namespace {

// Bank numbers come from the order of the begin calls, so the table's order has to match both
// ImmediateBank and the set numbers in the GLSL. Its fourth entry, for example, is bank 3, the
// material block at set = 3.
orix::ref<orix::shader_signature> createSignature(orix::device& device)
{
    const auto builder = orix::adoptHandle(device.createShaderSignatureBuilder());
    if (!builder)
        return {};
    struct Bank {
        uint32_t maximumBindings;
        orix_shader_binding_type type;
    };
    // Indexed by ImmediateBank; the results are not examined: build answers for all of them.
    constexpr Bank banks[] = {
        {1, ORIX_SHADER_BINDING_TYPE_SAMPLER},
        {1000, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER},
        {1000, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER},
        {100000, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER},
        {100000, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER},
        {1000, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER},
        {1000, ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE},
    };
    // Each bank is opened before its element is added, as the element call names no bank and
    // applies to the one begun last.
    for (const Bank& bank : banks) {
        builder->beginBindingBank(bank.maximumBindings);
        // The sampler bank has two binding points.
        builder->addBindingBankElement(bank.type, bank.type == ORIX_SHADER_BINDING_TYPE_SAMPLER ? 2 : 1);
    }
    return orix::adoptHandle(builder->build());
}

// Either failure returns an empty pair, even if the sampler itself was created, which is why
// create needs to test samplerBinding alone.
ImmediateSamplerBinding createSampler(orix::device& device, orix::shader_signature& signature)
{
    orix_sampler_description description{};
    description.filter = ORIX_FILTER_MIN_MAG_MIP_LINEAR;
    description.max_lod = 1000.0f;
    ImmediateSamplerBinding result;
    result.sampler = orix::adoptHandle(device.createSampler(&description));
    if (!result.sampler)
        return {};
    result.samplerBinding = orix::adoptHandle(signature.createShaderResourceBinding(immediateSamplerBank));
    if (!result.samplerBinding)
        return {};
    // Binding point 0 is where the program declares Sampler0 (set = 0, binding = 0).
    result.samplerBinding->bindSampler(0, result.sampler);
    return result;
}

orix::ref<orix::vertex_layout> createVertexLayout(orix::device& device)
{
    auto layout = orix::adoptHandle(device.createVertexLayout());
    if (!layout)
        return {};
    // The stride is sizeof(ImmediateVertex), whose static_asserts pin the same offsets as the
    // table below. The table runs by shader location, not by offset: texcoord at 0, normal at 8,
    // position at 20, and colour from 32 to 48. A change to the struct has to be repeated here.
    const uint32_t strides[] = {48};
    const orix_vertex_attrib_description attributes[] = {
        {0, 0, ORIX_TEXTURE_FORMAT_R32G32B32_FLOAT, 20, 0},    // inPosition
        {0, 1, ORIX_TEXTURE_FORMAT_R32G32B32A32_FLOAT, 32, 0}, // inColor
        {0, 2, ORIX_TEXTURE_FORMAT_R32G32B32_FLOAT, 8, 0},     // inNormal
        {0, 3, ORIX_TEXTURE_FORMAT_R32G32_FLOAT, 0, 0},        // inTexcoord
    };
    if (layout->addVertexAttributeBindings(1, strides, 4, attributes) != ORIX_OK)
        return {};
    return layout;
}

} // namespace

// After a false return the members assigned so far keep their objects, so only a true result means
// that the whole set can be used.
bool ImmediateSharedObjects::create(const orix::ref<orix::device>& device)
{
    shaderSignature = createSignature(*device.get());
    if (!shaderSignature)
        return false;
    // No shader is compiled here; that waits for the first getShader call.
    shaderLibrary = std::make_unique<ImmediateShaderLibrary>(device);
    sampler = createSampler(*device.get(), *shaderSignature.get());
    if (!sampler.samplerBinding)
        return false;
    vertexLayout = createVertexLayout(*device.get());
    return static_cast<bool>(vertexLayout);
}

} // namespace OrixCommon
