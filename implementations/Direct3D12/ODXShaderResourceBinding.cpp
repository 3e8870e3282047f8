/*
 * Writes descriptors for buffers, texture views and samplers straight into one table of a
 * signature's bank. The bind calls share a pattern: refuse a null object, take the signature's
 * heap lock, let element() check the index and find the destination, then have the device create
 * the descriptor there. The object keeps references to its device and signature but not to what is
 * bound, so the caller keeps buffers and textures alive while the GPU may use them. Its destructor
 * gives the table back to the signature.
 */
#include "Direct3D12/ODXShaderResourceBinding.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXBuffer.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXSampler.hpp"
#include "Direct3D12/ODXShaderSignature.hpp"
#include "Direct3D12/ODXTexture.hpp"
#include "Direct3D12/ODXTextureView.hpp"

namespace OrixD3D12 {

// Takes over a table that the signature has already allocated and filled with null descriptors.
// The bank must be a valid index of that signature, as it is not checked again later.
orix::ref<orix::shader_resource_binding> ODXShaderResourceBinding::create(const orix::ref<orix::device>& device,
    const orix::ref<orix::shader_signature>& signature, uint32_t bank, int32_t tableIndex)
{
    orix::ref<orix::shader_resource_binding> created = orix::makeObject<ODXShaderResourceBinding>();
    auto* binding = created.as<ODXShaderResourceBinding>();
    binding->device = device;
    binding->signature = signature;
    binding->bankIndex = bank;
    binding->tableIndex = tableIndex;
    return created;
}

ODXShaderResourceBinding::~ODXShaderResourceBinding()
{
    // The table serves the bank's next binding.
    if (signature && tableIndex >= 0)
        shaderSignature().releaseTable(bankIndex, tableIndex);
}

ODXShaderSignature& ODXShaderResourceBinding::shaderSignature() const
{
    return *signature.as<ODXShaderSignature>();
}

ID3D12Device* ODXShaderResourceBinding::d3dDevice() const
{
    return deviceOf(device)->d3dDevice();
}

// Turns an element index into the address of that element's first descriptor. With a table at heap
// start + 288 and an element 64 bytes into it, the destination is heap start + 352. The address
// goes stale when the bank's heap grows, so it is worked out anew for every bind and not kept.
orix_error ODXShaderResourceBinding::element(int32_t index, orix_shader_binding_type type,
    const ShaderSignatureBindingBankElement*& found, D3D12_CPU_DESCRIPTOR_HANDLE& destination) const
{
    // Cleared first, so that a null element together with ORIX_OK tells the callers to skip the
    // write and report success.
    found = nullptr;
    if (index < 0)
        return ORIX_OK;
    const ShaderSignatureBindingBank& bank = shaderSignature().banks()[bankIndex];
    if (static_cast<size_t>(index) >= bank.elements.size())
        return ORIX_OUT_OF_BOUNDS;
    const ShaderSignatureBindingBankElement& candidate = bank.elements[static_cast<size_t>(index)];
    // A descriptor of another kind would land in a slot, or a heap, made for a different one.
    if (candidate.type != type)
        return ORIX_INVALID_PARAMETER;
    // Points into the signature's bank list, which does not change after creation, so it stays
    // valid for as long as the signature does.
    found = &candidate;
    destination = {shaderSignature().tableCpu(bankIndex, tableIndex).ptr + static_cast<SIZE_T>(candidate.byteOffset)};
    return ORIX_OK;
}

orix_error ODXShaderResourceBinding::bindUniformBuffer(int32_t index, const orix::ref<orix::buffer>& buffer)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    // The whole buffer is the range from 0 to its size, so both calls go through the same checks.
    return bindUniformBufferRange(index, buffer, 0, buffer.as<ODXBuffer>()->description().size);
}

orix_error ODXShaderResourceBinding::bindUniformBufferRange(
    int32_t index, const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t size)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    const ShaderSignatureBindingBankElement* target = nullptr;
    D3D12_CPU_DESCRIPTOR_HANDLE destination{};
    // Taken before element() computes the address and held until the descriptor is written;
    // otherwise a growing bank could move the table in between and the write would land in the old
    // heap. It is a shared lock, so other bindings can write meanwhile.
    const auto lock = shaderSignature().lockHeaps();
    if (const orix_error result = element(index, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, target, destination);
        result != ORIX_OK || target == nullptr)
        return result;
    D3D12_CONSTANT_BUFFER_VIEW_DESC view{};
    // The buffer itself judges the range. When it refuses, the table keeps the descriptor it had.
    if (const orix_error result = buffer.as<ODXBuffer>()->constantBufferView(offset, size, view); result != ORIX_OK)
        return result;
    d3dDevice()->CreateConstantBufferView(&view, destination);
    return ORIX_OK;
}

orix_error ODXShaderResourceBinding::bindStorageBuffer(int32_t index, const orix::ref<orix::buffer>& buffer)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    return bindStorageBufferRange(index, buffer, 0, buffer.as<ODXBuffer>()->description().size);
}

orix_error ODXShaderResourceBinding::bindStorageBufferRange(
    int32_t index, const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t size)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    const ShaderSignatureBindingBankElement* target = nullptr;
    D3D12_CPU_DESCRIPTOR_HANDLE destination{};
    const auto lock = shaderSignature().lockHeaps();
    if (const orix_error result = element(index, ORIX_SHADER_BINDING_TYPE_STORAGE_BUFFER, target, destination);
        result != ORIX_OK || target == nullptr)
        return result;
    auto* odxBuffer = buffer.as<ODXBuffer>();
    D3D12_UNORDERED_ACCESS_VIEW_DESC view{};
    if (const orix_error result = odxBuffer->rawUnorderedAccessView(offset, size, view); result != ORIX_OK)
        return result;
    // The null argument is the counter resource, which a raw view cannot have.
    d3dDevice()->CreateUnorderedAccessView(odxBuffer->resource(), nullptr, &view, destination);
    return ORIX_OK;
}

orix_error ODXShaderResourceBinding::bindSampledTextureView(int32_t index, const orix::ref<orix::texture_view>& view)
{
    if (!view)
        return ORIX_NULL_POINTER;
    const ShaderSignatureBindingBankElement* target = nullptr;
    D3D12_CPU_DESCRIPTOR_HANDLE destination{};
    const auto lock = shaderSignature().lockHeaps();
    if (const orix_error result = element(index, ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE, target, destination);
        result != ORIX_OK || target == nullptr)
        return result;
    auto* odxView = view.as<ODXTextureView>();
    D3D12_SHADER_RESOURCE_VIEW_DESC description{};
    if (const orix_error result = odxView->shaderResourceDescription(description); result != ORIX_OK)
        return result;
    // The view gives its description but the descriptor also needs the resource, which belongs to
    // the texture. A view that yields no texture is refused before anything is written.
    const orix::ref<orix::texture> texture = odxView->texture();
    if (!texture)
        return ORIX_NULL_POINTER;
    d3dDevice()->CreateShaderResourceView(texture.as<ODXTexture>()->resource(), &description, destination);
    return ORIX_OK;
}

orix_error ODXShaderResourceBinding::bindStorageImageView(int32_t, const orix::ref<orix::texture_view>&)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXShaderResourceBinding::bindSampler(int32_t index, const orix::ref<orix::sampler>& sampler)
{
    if (!sampler)
        return ORIX_NULL_POINTER;
    const ShaderSignatureBindingBankElement* target = nullptr;
    D3D12_CPU_DESCRIPTOR_HANDLE destination{};
    const auto lock = shaderSignature().lockHeaps();
    if (const orix_error result = element(index, ORIX_SHADER_BINDING_TYPE_SAMPLER, target, destination);
        result != ORIX_OK || target == nullptr)
        return result;
    // The descriptor is made from the sampler's values and refers to no resource, so the sampler
    // object is not needed by the table afterwards.
    d3dDevice()->CreateSampler(&sampler.as<ODXSampler>()->description(), destination);
    return ORIX_OK;
}

} // namespace OrixD3D12
