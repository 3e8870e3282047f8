// A shader signature: the root signature, the two shader-visible descriptor heaps carved into
// per-bank tables, and the tables handed out to resource bindings.
#pragma once

#include "CInterface/Ref.hpp"
#include "Direct3D12/ShaderSignatureBindingBank.hpp"
#include "Direct3D12/SpirvToHlsl.hpp"

#include <mutex>

namespace OrixD3D12 {

class ODXShaderSignature final : public orix::shader_signature {
public:
    // Empty when a heap cannot be made.
    static orix::ref<orix::shader_signature> create(const orix::ref<orix::device>& device,
        ComPointer<ID3D12RootSignature> rootSignature, std::vector<ShaderSignatureBindingBank> banks,
        uint32_t pushConstantCount);

    orix_shader_resource_binding createShaderResourceBinding(uint32_t bank) override;

    ID3D12RootSignature* rootSignature() const { return d3dRootSignature.get(); }
    // The heaps that exist, the CBV/SRV/UAV heap first.
    const std::vector<ID3D12DescriptorHeap*>& descriptorHeaps() const { return heaps; }
    const std::vector<ShaderSignatureBindingBank>& banks() const { return bindingBanks; }
    uint32_t pushConstantCount() const { return constantCount; }
    D3D12_GPU_DESCRIPTOR_HANDLE spareTable(size_t bank) const { return spareTables[bank]; }
    // What the shader translator maps descriptor sets and bindings onto.
    ShaderBindingLayout bindingLayout() const;

    // Gives a destroyed binding's table back to its bank.
    void releaseTable(uint32_t bank, int32_t tableIndex);

private:
    bool initialize();
    bool writeNullDescriptors(const ShaderSignatureBindingBank& bank, D3D12_CPU_DESCRIPTOR_HANDLE table) const;

    orix::ref<orix::device> device;
    ComPointer<ID3D12RootSignature> d3dRootSignature;
    ComPointer<ID3D12DescriptorHeap> viewHeap;
    ComPointer<ID3D12DescriptorHeap> samplerHeap;
    std::vector<ID3D12DescriptorHeap*> heaps;
    std::vector<ShaderSignatureBindingBank> bindingBanks;
    uint32_t constantCount = 0;
    std::vector<D3D12_GPU_DESCRIPTOR_HANDLE> firstTablesGpu;
    std::vector<D3D12_CPU_DESCRIPTOR_HANDLE> firstTablesCpu;
    std::vector<D3D12_GPU_DESCRIPTOR_HANDLE> spareTables;
    // Guards the table allocators and the null filling of new tables.
    std::mutex mutex;
    std::vector<DescriptorTableMemoryAllocator> allocators;
};

} // namespace OrixD3D12
