/*
 * Lays out a signature's banks as tables in two descriptor heaps, one for views and one for
 * samplers, and hands the tables out to resource bindings. Each bank takes one run of its heap,
 * found through its byte offset: a spare table first, then the numbered ones. Allocation, growth
 * and release happen under the exclusive heap lock, and readers of handles take it shared. When a
 * bank runs out, the heap of its kind is replaced by a larger one, and the offsets, the heap list
 * and the generation change with it.
 */
#include "Direct3D12/ODXShaderSignature.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXShaderResourceBinding.hpp"

#include <algorithm>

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

// The banks are stored before initialize runs, as the table counts and heap sizes come from them.
// If a heap cannot be made, the half-built object is dropped and the caller gets an empty
// reference.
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

D3D12_DESCRIPTOR_HEAP_TYPE ODXShaderSignature::heapTypeOf(size_t kind)
{
    return kind == samplerHeapKind ? D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER : D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV;
}

bool ODXShaderSignature::initialize()
{
    // Every bank holds its tables and one spare table, bound while no binding is.
    allocators.resize(bindingBanks.size());
    std::vector<uint32_t> tableCounts;
    for (size_t i = 0; i < bindingBanks.size(); ++i) {
        allocators[i].initialize(bindingBanks[i].maxBindings);
        tableCounts.push_back(bindingBanks[i].maxBindings);
    }
    bankOffsets.assign(bindingBanks.size(), 0);
    // The sampler heap is made first.
    for (size_t kind : {samplerHeapKind, viewHeapKind})
        if (!createHeap(kind, tableCounts, kindHeaps[kind], bankOffsets))
            return false;
    collectHeaps();
    // The bare bank offset is the spare table. The numbered tables are filled when they are handed
    // out.
    for (size_t i = 0; i < bindingBanks.size(); ++i)
        if (!writeNullDescriptors(
                bindingBanks[i], offsetBy(kindHeaps[kindOf(bindingBanks[i])].cpuStart, bankOffsets[i])))
            return false;
    return true;
}

// Places the banks of one kind one after another. Two view banks with 3 and 1 tables of 64 bytes
// get offsets 0 and 256, as the first takes (3 + 1) * 64 bytes, and the heap is 384 bytes long.
// Offsets of banks of the other kind are left as they were passed in.
bool ODXShaderSignature::createHeap(
    size_t kind, const std::vector<uint32_t>& tableCounts, Heap& heap, std::vector<uint64_t>& offsets) const
{
    uint64_t bytes = 0;
    for (size_t i = 0; i < bindingBanks.size(); ++i) {
        const ShaderSignatureBindingBank& bank = bindingBanks[i];
        if (kindOf(bank) != kind)
            continue;
        offsets[i] = bytes;
        // Widened before the spare table is added, so a count of UINT32_MAX does not wrap to 0.
        bytes += (uint64_t{tableCounts[i]} + 1) * bank.tableSize;
    }
    heap = {};
    if (bytes == 0)
        return true;
    ID3D12Device* d3dDevice = deviceOf(device)->d3dDevice();
    const D3D12_DESCRIPTOR_HEAP_TYPE type = heapTypeOf(kind);
    // Heaps are sized in descriptors, not bytes, and the size of a descriptor depends on the
    // device and the heap type.
    const uint64_t count = bytes / d3dDevice->GetDescriptorHandleIncrementSize(type);
    if (count > UINT32_MAX)
        return false;
    const D3D12_DESCRIPTOR_HEAP_DESC description{
        type, static_cast<UINT>(count), D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE, 0};
    if (FAILED(d3dDevice->CreateDescriptorHeap(&description, IID_PPV_ARGS(heap.heap.put()))))
        return false;
    heap.cpuStart = heap.heap->GetCPUDescriptorHandleForHeapStart();
    heap.gpuStart = heap.heap->GetGPUDescriptorHandleForHeapStart();
    return true;
}

// Called with the heap lock held exclusively. It tries to double the bank and halves the addition
// after each refusal: with 4 tables it asks for 8, then 6, then 5, and then gives up. Direct3D 12
// limits the size of shader-visible heaps, samplers far more tightly than views, so a smaller step
// can succeed where doubling fails. The new heap stays local until it is complete, so a failure
// leaves the present tables untouched.
bool ODXShaderSignature::growBank(uint32_t bank)
{
    const size_t kind = kindOf(bindingBanks[bank]);
    std::vector<uint32_t> tableCounts;
    for (const DescriptorTableMemoryAllocator& allocator : allocators)
        tableCounts.push_back(allocator.tableCount());
    const uint32_t current = tableCounts[bank];
    // Table indices are 32-bit signed numbers.
    const uint32_t room = static_cast<uint32_t>(INT32_MAX) - current;
    // An empty bank still asks for one table, and a bank already at INT32_MAX has no room, so the
    // loop does not run.
    for (uint32_t added = std::min(std::max(current, 1u), room); added > 0; added /= 2) {
        std::vector<uint32_t> grown = tableCounts;
        grown[bank] = current + added;
        Heap heap;
        // Starts from the present offsets on every try, because createHeap sets only those of its
        // own kind and the others must survive the assignment below.
        std::vector<uint64_t> offsets = bankOffsets;
        if (!createHeap(kind, grown, heap, offsets))
            continue;
        // Every table of the kind, spare ones included, keeps its descriptors at its new place.
        ID3D12Device* d3dDevice = deviceOf(device)->d3dDevice();
        const D3D12_DESCRIPTOR_HEAP_TYPE type = heapTypeOf(kind);
        for (size_t i = 0; i < bindingBanks.size(); ++i) {
            const ShaderSignatureBindingBank& other = bindingBanks[i];
            // Counts the tables there were before growth, plus the spare one. The added tables
            // hold nothing yet; they are filled when handed out.
            const uint64_t descriptors = (uint64_t{tableCounts[i]} + 1) * other.descriptorCount;
            if (kindOf(other) != kind || descriptors == 0)
                continue;
            d3dDevice->CopyDescriptorsSimple(static_cast<UINT>(descriptors), offsetBy(heap.cpuStart, offsets[i]),
                offsetBy(kindHeaps[kind].cpuStart, bankOffsets[i]), type);
        }
        kindHeaps[kind] = std::move(heap);
        bankOffsets = std::move(offsets);
        allocators[bank].grow(grown[bank]);
        // The list holds plain pointers, so it would still name the replaced heap if it were not
        // built again.
        collectHeaps();
        ++generation;
        return true;
    }
    return false;
}

// A kind without descriptors has no heap and is left out, so the list has no null entries and may
// hold zero, one or two heaps.
void ODXShaderSignature::collectHeaps()
{
    heaps.clear();
    for (size_t kind : {viewHeapKind, samplerHeapKind})
        if (kindHeaps[kind].heap)
            heaps.push_back(kindHeaps[kind].heap.get());
}

D3D12_GPU_DESCRIPTOR_HANDLE ODXShaderSignature::spareTable(size_t bank) const
{
    return offsetBy(kindHeaps[kindOf(bindingBanks[bank])].gpuStart, bankOffsets[bank]);
}

// Adds one to the index to step over the spare table: table 2 of a bank at offset 256 with 64-byte
// tables starts at 256 + 3 * 64 = 448. The result holds only while the caller has the heap lock.
D3D12_CPU_DESCRIPTOR_HANDLE ODXShaderSignature::tableCpu(uint32_t bank, int32_t table) const
{
    const ShaderSignatureBindingBank& layout = bindingBanks[bank];
    return offsetBy(kindHeaps[kindOf(layout)].cpuStart, bankOffsets[bank] + (uint64_t(table) + 1) * layout.tableSize);
}

D3D12_GPU_DESCRIPTOR_HANDLE ODXShaderSignature::tableGpu(uint32_t bank, int32_t table) const
{
    const ShaderSignatureBindingBank& layout = bindingBanks[bank];
    return offsetBy(kindHeaps[kindOf(layout)].gpuStart, bankOffsets[bank] + (uint64_t(table) + 1) * layout.tableSize);
}

// Fills a table before anything is bound to it, so a reused table does not still show the
// descriptors of the binding that had it before.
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
        // The selectors 4 and 5 force a component to 0 and to 1, so the mapping is (0, 0, 0, 1).
        view.Shader4ComponentMapping = D3D12_ENCODE_SHADER_4_COMPONENT_MAPPING(4, 4, 4, 5);
        const bool image = element.type == ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE ||
                           element.type == ORIX_SHADER_BINDING_TYPE_STORAGE_IMAGE;
        view.ViewDimension = image ? D3D12_SRV_DIMENSION_TEXTURE2D : D3D12_SRV_DIMENSION_BUFFER;
        // The format and dimension have to be spelled out, as there is no resource to take them
        // from. Every entry of an array element gets its own descriptor.
        for (uint32_t i = 0; i < element.arraySize; ++i)
            d3dDevice->CreateShaderResourceView(
                nullptr, &view, offsetBy(table, element.byteOffset + i * bank.descriptorSize));
    }
    return true;
}

// Holds the lock from allocation until the binding exists, so no other thread can take or move the
// table in between. The mutex is not recursive, which is why growBank, tableCpu and
// writeNullDescriptors take no lock themselves.
orix_shader_resource_binding ODXShaderSignature::createShaderResourceBinding(uint32_t bank)
{
    std::unique_lock lock(heapMutex);
    if (bank >= bindingBanks.size())
        return nullptr;
    int32_t table = allocators[bank].allocate();
    // Growth comes only after the bank has no free table, and the second attempt then finds one
    // among those added.
    if (table < 0 && growBank(bank))
        table = allocators[bank].allocate();
    if (table < 0)
        return nullptr;
    if (!writeNullDescriptors(bindingBanks[bank], tableCpu(bank, table))) {
        allocators[bank].release(table);
        return nullptr;
    }
    return ODXShaderResourceBinding::create(device, orix::selfRef<orix::shader_signature>(this), bank, table)
        .disownHandle();
}

// Takes the lock exclusively and is reached from a binding's destructor, so a thread must not drop
// the last reference to a binding while it holds lockHeaps().
void ODXShaderSignature::releaseTable(uint32_t bank, int32_t tableIndex)
{
    std::unique_lock lock(heapMutex);
    allocators[bank].release(tableIndex);
}

// Gives one register list per bank, in bank order, each with the first descriptor index of every
// element. It needs no lock, since the banks and the constant count stay as they were at creation;
// moving tables does not affect registers.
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
