#include "Direct3D12/ODXShaderSignature.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXShaderResourceBinding.hpp"

namespace OrixD3D12 {
namespace {

D3D12_CPU_DESCRIPTOR_HANDLE offsetBy(D3D12_CPU_DESCRIPTOR_HANDLE handle, uint64_t bytes)
{
    return {handle.ptr + static_cast<SIZE_T>(bytes)};
}

D3D12_GPU_DESCRIPTOR_HANDLE offsetBy(D3D12_GPU_DESCRIPTOR_HANDLE handle, uint64_t bytes)
{
    return {handle.ptr + bytes};
}

} // namespace

orix::ref<orix::shader_signature> ODXShaderSignature::create(const orix::ref<orix::device>& device,
    ComPointer<ID3D12RootSignature> rootSignature, std::vector<ShaderSignatureBindingBank> banks,
    uint32_t pushConstantCount)
{
    orix::ref<orix::shader_signature> created = orix::makeObject<ODXShaderSignature>();
    auto* signature = created.as<ODXShaderSignature>();
    signature->device = device;
    signature->d3dRootSignature = std::move(rootSignature);
    signature->bindingBanks = std::move(banks);
    signature->constantCount = pushConstantCount;
    if (!signature->initialize())
        return {};
    return created;
}

bool ODXShaderSignature::initialize()
{
    ID3D12Device* d3dDevice = deviceOf(device)->d3dDevice();
    // Every bank holds its tables and one spare table, bound while no binding is.
    uint64_t samplerBytes = 0, viewBytes = 0;
    allocators.resize(bindingBanks.size());
    for (size_t i = 0; i < bindingBanks.size(); ++i) {
        const ShaderSignatureBindingBank& bank = bindingBanks[i];
        allocators[i].initialize(bank.maxBindings);
        (bank.isSamplerBank ? samplerBytes : viewBytes) += (uint64_t{bank.maxBindings} + 1) * bank.tableSize;
    }
    auto createHeap = [&](D3D12_DESCRIPTOR_HEAP_TYPE type, uint64_t bytes, ComPointer<ID3D12DescriptorHeap>& heap) {
        if (bytes == 0)
            return true;
        const uint64_t count = bytes / d3dDevice->GetDescriptorHandleIncrementSize(type);
        if (count > UINT32_MAX)
            return false;
        const D3D12_DESCRIPTOR_HEAP_DESC description{
            type, static_cast<UINT>(count), D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE, 0};
        return SUCCEEDED(d3dDevice->CreateDescriptorHeap(&description, IID_PPV_ARGS(heap.put())));
    };
    if (!createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER, samplerBytes, samplerHeap) ||
        !createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, viewBytes, viewHeap))
        return false;
    if (viewHeap)
        heaps.push_back(viewHeap.get());
    if (samplerHeap)
        heaps.push_back(samplerHeap.get());

    uint64_t samplerOffset = 0, viewOffset = 0;
    for (const ShaderSignatureBindingBank& bank : bindingBanks) {
        ID3D12DescriptorHeap* heap = bank.isSamplerBank ? samplerHeap.get() : viewHeap.get();
        uint64_t& offset = bank.isSamplerBank ? samplerOffset : viewOffset;
        const D3D12_CPU_DESCRIPTOR_HANDLE cpuStart =
            heap ? heap->GetCPUDescriptorHandleForHeapStart() : D3D12_CPU_DESCRIPTOR_HANDLE{};
        const D3D12_GPU_DESCRIPTOR_HANDLE gpuStart =
            heap ? heap->GetGPUDescriptorHandleForHeapStart() : D3D12_GPU_DESCRIPTOR_HANDLE{};
        if (!writeNullDescriptors(bank, offsetBy(cpuStart, offset)))
            return false;
        spareTables.push_back(offsetBy(gpuStart, offset));
        offset += bank.tableSize;
        firstTablesCpu.push_back(offsetBy(cpuStart, offset));
        firstTablesGpu.push_back(offsetBy(gpuStart, offset));
        offset += uint64_t{bank.maxBindings} * bank.tableSize;
    }
    return true;
}

bool ODXShaderSignature::writeNullDescriptors(
    const ShaderSignatureBindingBank& bank, D3D12_CPU_DESCRIPTOR_HANDLE table) const
{
    ID3D12Device* d3dDevice = deviceOf(device)->d3dDevice();
    if (bank.isSamplerBank) {
        D3D12_SAMPLER_DESC sampler{};
        sampler.Filter = D3D12_FILTER_MIN_MAG_LINEAR_MIP_POINT;
        sampler.AddressU = sampler.AddressV = sampler.AddressW = D3D12_TEXTURE_ADDRESS_MODE_WRAP;
        for (uint32_t i = 0; i < bank.descriptorCount; ++i)
            d3dDevice->CreateSampler(&sampler, offsetBy(table, i * bank.descriptorSize));
        return true;
    }
    for (const ShaderSignatureBindingBankElement& element : bank.elements) {
        D3D12_SHADER_RESOURCE_VIEW_DESC view{};
        view.Format = DXGI_FORMAT_R32G32B32A32_FLOAT;
        view.Shader4ComponentMapping = D3D12_ENCODE_SHADER_4_COMPONENT_MAPPING(4, 4, 4, 5);
        const bool image = element.type == ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE ||
                           element.type == ORIX_SHADER_BINDING_TYPE_STORAGE_IMAGE;
        view.ViewDimension = image ? D3D12_SRV_DIMENSION_TEXTURE2D : D3D12_SRV_DIMENSION_BUFFER;
        for (uint32_t i = 0; i < element.arraySize; ++i)
            d3dDevice->CreateShaderResourceView(
                nullptr, &view, offsetBy(table, element.byteOffset + i * bank.descriptorSize));
    }
    return true;
}

orix_shader_resource_binding ODXShaderSignature::createShaderResourceBinding(uint32_t bank)
{
    std::lock_guard lock(mutex);
    if (bank >= bindingBanks.size())
        return nullptr;
    const int32_t table = allocators[bank].allocate();
    if (table < 0)
        return nullptr;
    const uint64_t offset = uint64_t(table) * bindingBanks[bank].tableSize;
    const D3D12_CPU_DESCRIPTOR_HANDLE cpu = offsetBy(firstTablesCpu[bank], offset);
    const D3D12_GPU_DESCRIPTOR_HANDLE gpu = offsetBy(firstTablesGpu[bank], offset);
    if (!writeNullDescriptors(bindingBanks[bank], cpu)) {
        allocators[bank].release(table);
        return nullptr;
    }
    return ODXShaderResourceBinding::create(device, orix::selfRef<orix::shader_signature>(this), bank, table, cpu, gpu)
        .disownHandle();
}

void ODXShaderSignature::releaseTable(uint32_t bank, int32_t tableIndex)
{
    std::lock_guard lock(mutex);
    allocators[bank].release(tableIndex);
}

ShaderBindingLayout ODXShaderSignature::bindingLayout() const
{
    ShaderBindingLayout layout;
    for (const ShaderSignatureBindingBank& bank : bindingBanks) {
        std::vector<uint32_t>& registers = layout.elementRegisters.emplace_back();
        for (const ShaderSignatureBindingBankElement& element : bank.elements)
            registers.push_back(element.firstDescriptorIndex);
    }
    layout.pushConstantCount = constantCount;
    return layout;
}

} // namespace OrixD3D12
