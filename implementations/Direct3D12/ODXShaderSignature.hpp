// A shader signature: the root signature, the two shader-visible descriptor heaps carved into
// per-bank tables, and the tables handed out to resource bindings. A bank whose tables are all
// taken gets more: the heap of its kind is made again, larger, with every table copied to its
// new place, so that tables move. Bindings therefore name their table by index, and whoever
// reads handles holds the heap lock (shared) while it writes or records through them; command
// lists keep the heaps they set until they are reset, and set the new ones when tables moved.
#pragma once

#include "CInterface/Ref.hpp"
#include "Direct3D12/ShaderSignatureBindingBank.hpp"
#include "Direct3D12/SpirvToHlsl.hpp"

#include <array>
#include <shared_mutex>

namespace OrixD3D12 {

class ODXShaderSignature final : public orix::shader_signature {
public:
    // Empty when a heap cannot be made.
    static orix::ref<orix::shader_signature> create(const orix::ref<orix::device>& device,
        ComPointer<ID3D12RootSignature> rootSignature, std::vector<ShaderSignatureBindingBank> banks,
        uint32_t pushConstantCount);

    // Null for a bank past the end, or when the bank is full and its heap cannot grow.
    orix_shader_resource_binding createShaderResourceBinding(uint32_t bank) override;

    ID3D12RootSignature* rootSignature() const { return d3dRootSignature.get(); }
    const std::vector<ShaderSignatureBindingBank>& banks() const { return bindingBanks; }
    uint32_t pushConstantCount() const { return constantCount; }
    // What the shader translator maps descriptor sets and bindings onto.
    ShaderBindingLayout bindingLayout() const;

    // Held while the heaps and handles below are read and used.
    std::shared_lock<std::shared_mutex> lockHeaps() const { return std::shared_lock(heapMutex); }
    // Grows by one whenever tables move to new heaps.
    uint64_t heapGeneration() const { return generation; }
    // The heaps that exist, the CBV/SRV/UAV heap first.
    const std::vector<ID3D12DescriptorHeap*>& descriptorHeaps() const { return heaps; }
    // Bound for a bank while no binding of it is.
    D3D12_GPU_DESCRIPTOR_HANDLE spareTable(size_t bank) const;
    D3D12_CPU_DESCRIPTOR_HANDLE tableCpu(uint32_t bank, int32_t table) const;
    D3D12_GPU_DESCRIPTOR_HANDLE tableGpu(uint32_t bank, int32_t table) const;

    // Gives a destroyed binding's table back to its bank.
    void releaseTable(uint32_t bank, int32_t tableIndex);

private:
    // One shader-visible heap and where each bank of its kind lies in it: the bank's spare table
    // first, then its tables.
    struct Heap {
        ComPointer<ID3D12DescriptorHeap> heap;
        D3D12_CPU_DESCRIPTOR_HANDLE cpuStart{};
        D3D12_GPU_DESCRIPTOR_HANDLE gpuStart{};
    };
    static constexpr size_t viewHeapKind = 0;
    static constexpr size_t samplerHeapKind = 1;

    bool initialize();
    static size_t kindOf(const ShaderSignatureBindingBank& bank)
    {
        return bank.isSamplerBank ? samplerHeapKind : viewHeapKind;
    }
    static D3D12_DESCRIPTOR_HEAP_TYPE heapTypeOf(size_t kind);
    // The heap of a kind for the given table counts per bank, and each bank's offset in it; an
    // empty heap where the kind has no descriptors. False when the device refuses it.
    bool createHeap(
        size_t kind, const std::vector<uint32_t>& tableCounts, Heap& heap, std::vector<uint64_t>& offsets) const;
    // More tables for a full bank, as many again as it has where the heap allows, fewer where not.
    bool growBank(uint32_t bank);
    void collectHeaps();
    bool writeNullDescriptors(const ShaderSignatureBindingBank& bank, D3D12_CPU_DESCRIPTOR_HANDLE table) const;

    orix::ref<orix::device> device;
    ComPointer<ID3D12RootSignature> d3dRootSignature;
    std::vector<ShaderSignatureBindingBank> bindingBanks;
    uint32_t constantCount = 0;
    // Guards everything below: exclusively to take, give back and move tables, shared to use them.
    mutable std::shared_mutex heapMutex;
    std::array<Heap, 2> kindHeaps;
    std::vector<ID3D12DescriptorHeap*> heaps;
    std::vector<uint64_t> bankOffsets; // of each bank's spare table in its heap, in bytes
    std::vector<DescriptorTableMemoryAllocator> allocators;
    uint64_t generation = 0;
};

} // namespace OrixD3D12
