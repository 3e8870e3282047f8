// One descriptor table of a signature's bank, filled with buffers, texture views and samplers. The
// table is named by its index: where it lies is the signature's to say, as a bank's growth moves it.
#pragma once

#include "CInterface/Ref.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

namespace OrixD3D12 {

class ODXShaderSignature;
struct ShaderSignatureBindingBankElement;

class ODXShaderResourceBinding final : public orix::shader_resource_binding {
public:
    static orix::ref<orix::shader_resource_binding> create(const orix::ref<orix::device>& device,
        const orix::ref<orix::shader_signature>& signature, uint32_t bank, int32_t tableIndex);
    ~ODXShaderResourceBinding() override;

    orix_error bindUniformBuffer(int32_t index, const orix::ref<orix::buffer>& buffer) override;
    orix_error bindUniformBufferRange(
        int32_t index, const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t size) override;
    orix_error bindStorageBuffer(int32_t index, const orix::ref<orix::buffer>& buffer) override;
    orix_error bindStorageBufferRange(
        int32_t index, const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t size) override;
    orix_error bindSampledTextureView(int32_t index, const orix::ref<orix::texture_view>& view) override;
    orix_error bindStorageImageView(int32_t index, const orix::ref<orix::texture_view>& view) override;
    orix_error bindSampler(int32_t index, const orix::ref<orix::sampler>& sampler) override;

    ODXShaderSignature& shaderSignature() const;
    uint32_t bank() const { return bankIndex; }
    int32_t table() const { return tableIndex; }

private:
    // The element at the index when it takes descriptors of the type; else the code that refuses
    // (a negative index gives 0 and no element: nothing is written). The caller holds the
    // signature's heap lock while it writes at the destination.
    orix_error element(int32_t index, orix_shader_binding_type type, const ShaderSignatureBindingBankElement*& found,
        D3D12_CPU_DESCRIPTOR_HANDLE& destination) const;
    ID3D12Device* d3dDevice() const;

    orix::ref<orix::device> device;
    orix::ref<orix::shader_signature> signature;
    uint32_t bankIndex = 0;
    int32_t tableIndex = -1;
};

} // namespace OrixD3D12
