/*
 * Turns a sequence of binding declarations into a Direct3D 12 root signature wrapped in a shader
 * signature. Control runs through an open bank: beginBindingBank appends one,
 * addBindingBankElement extends the last one, and so it fails until a bank exists. The position of
 * a bank in bindingBanks decides both its register space and its root parameter index, so the
 * order of the calls is part of the resulting layout. build reads this state without resetting it.
 */
#include "Direct3D12/ODXShaderSignatureBuilder.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXShaderSignature.hpp"

#include <optional>

namespace OrixD3D12 {
namespace {

// Sampled images become SRVs, both storage kinds UAVs and uniform buffers CBVs. An empty result
// means the type has no descriptor range here, which addBindingBankElement turns into an error.
std::optional<D3D12_DESCRIPTOR_RANGE_TYPE> rangeTypeOf(orix_shader_binding_type type)
{
    switch (type) {
    case ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE: return D3D12_DESCRIPTOR_RANGE_TYPE_SRV;
    case ORIX_SHADER_BINDING_TYPE_STORAGE_IMAGE:
    case ORIX_SHADER_BINDING_TYPE_STORAGE_BUFFER: return D3D12_DESCRIPTOR_RANGE_TYPE_UAV;
    case ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER: return D3D12_DESCRIPTOR_RANGE_TYPE_CBV;
    case ORIX_SHADER_BINDING_TYPE_SAMPLER: return D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER;
    default: return std::nullopt;
    }
}

} // namespace

orix::ref<orix::shader_signature_builder> ODXShaderSignatureBuilder::create(const orix::ref<orix::device>& device)
{
    orix::ref<orix::shader_signature_builder> created = orix::makeObject<ODXShaderSignatureBuilder>();
    created.as<ODXShaderSignatureBuilder>()->device = device;
    return created;
}

orix_error ODXShaderSignatureBuilder::addBindingConstant()
{
    // Each call adds one 32-bit value to the single root constant block that rootParameters emits.
    pushConstantCount += 1;
    return ORIX_OK;
}

orix_error ODXShaderSignatureBuilder::addBindingElement(orix_shader_binding_type, uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXShaderSignatureBuilder::beginBindingBank(uint32_t maxBindings)
{
    ShaderSignatureBindingBank bank;
    bank.maxBindings = maxBindings;
    bindingBanks.push_back(std::move(bank));
    return ORIX_OK;
}

orix_error ODXShaderSignatureBuilder::addBindingBankElement(orix_shader_binding_type type, uint32_t bindingPointCount)
{
    constexpr uint32_t arraySize = 1;
    // Elements go to the most recently begun bank, so there must be one.
    if (bindingBanks.empty())
        return ORIX_INVALID_OPERATION;
    const std::optional<D3D12_DESCRIPTOR_RANGE_TYPE> rangeType = rangeTypeOf(type);
    if (!rangeType)
        return type == 2 || type == 3 ? ORIX_UNSUPPORTED : ORIX_INVALID_PARAMETER;
    const bool sampler = type == ORIX_SHADER_BINDING_TYPE_SAMPLER;
    ShaderSignatureBindingBank& bank = bindingBanks.back();
    // The first element fixes whether the bank holds samplers, because Direct3D 12 keeps samplers
    // in a heap of their own with its own handle increment. A first call with a count of 0 adds
    // nothing, so the next call decides again.
    if (bank.tableSize == 0 && bank.elements.empty()) {
        bank.isSamplerBank = sampler;
        bank.descriptorSize = deviceOf(device)->d3dDevice()->GetDescriptorHandleIncrementSize(
            sampler ? D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER : D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
    }
    if (sampler != bank.isSamplerBank)
        return ORIX_INVALID_PARAMETER;
    // The bank's index serves as its register space, so registers can restart at 0 in each bank.
    const auto space = static_cast<UINT>(bindingBanks.size() - 1);
    // Each binding point gets its own range of one descriptor, with register and table offset both
    // equal to the running count. With an increment of 32, two uniform buffers and then a sampled
    // image give b0, b1 and t2 at byte offsets 0, 32 and 64, and a tableSize of 96.
    for (uint32_t i = 0; i < bindingPointCount; ++i) {
        bank.elements.push_back(
            {type, bank.descriptorCount, arraySize, bank.tableSize, uint64_t{arraySize} * bank.descriptorSize});
        bank.ranges.push_back({*rangeType, arraySize, bank.descriptorCount, space, bank.descriptorCount});
        bank.descriptorCount += arraySize;
        bank.tableSize += uint64_t{arraySize} * bank.descriptorSize;
    }
    return ORIX_OK;
}

std::vector<D3D12_ROOT_PARAMETER> ODXShaderSignatureBuilder::rootParameters() const
{
    std::vector<D3D12_ROOT_PARAMETER> parameters;
    // An empty bank still yields a table, with no ranges, so that parameter index and bank index
    // stay equal.
    for (const ShaderSignatureBindingBank& bank : bindingBanks) {
        D3D12_ROOT_PARAMETER parameter{};
        parameter.ParameterType = D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE;
        parameter.DescriptorTable = {
            static_cast<UINT>(bank.ranges.size()), bank.ranges.empty() ? nullptr : bank.ranges.data()};
        parameter.ShaderVisibility = D3D12_SHADER_VISIBILITY_ALL;
        parameters.push_back(parameter);
    }
    if (pushConstantCount > 0) {
        D3D12_ROOT_PARAMETER parameter{};
        parameter.ParameterType = D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS;
        // With two banks the tables are parameters 0 and 1, and the constants are parameter 2 at
        // b0 in space2, where no bank's registers can collide with them.
        parameter.Constants = {0, static_cast<UINT>(bindingBanks.size()), pushConstantCount};
        parameter.ShaderVisibility = D3D12_SHADER_VISIBILITY_ALL;
        parameters.push_back(parameter);
    }
    return parameters;
}

orix_shader_signature ODXShaderSignatureBuilder::build()
{
    // A bank that can never be bound has no place in a signature.
    for (const ShaderSignatureBindingBank& bank : bindingBanks)
        if (bank.maxBindings == 0)
            return nullptr;
    // The descriptors point into bindingBanks, so the banks must stay unchanged until
    // serialization is done.
    const std::vector<D3D12_ROOT_PARAMETER> parameters = rootParameters();
    const D3D12_ROOT_SIGNATURE_DESC description{static_cast<UINT>(parameters.size()), parameters.data(), 0, nullptr,
        D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT};
    ComPointer<ID3DBlob> blob, error;
    // The error blob can be absent even on failure, hence the empty string for the format's %s.
    if (FAILED(D3D12SerializeRootSignature(&description, D3D_ROOT_SIGNATURE_VERSION_1, blob.put(), error.put()))) {
        ODXDevice::printDebugMessage("Failed to create the root signature: %s\n",
            error ? static_cast<const char*>(error->GetBufferPointer()) : "");
        return nullptr;
    }
    ComPointer<ID3D12RootSignature> rootSignature;
    if (FAILED(deviceOf(device)->d3dDevice()->CreateRootSignature(
            0, blob->GetBufferPointer(), blob->GetBufferSize(), IID_PPV_ARGS(rootSignature.put()))))
        return nullptr;
    return ODXShaderSignature::create(device, std::move(rootSignature), bindingBanks, pushConstantCount).disownHandle();
}

} // namespace OrixD3D12
