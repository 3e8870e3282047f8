// The allocator kit: places resources in shared heaps ("blocks") of one size, one list of blocks
// per heap type and resource class, as heaps of the first resource-heap tier require.
#include "D3D12OnVulkan/MemoryAllocator.hpp"

#include "ComObject.hpp"
#include "Subresources.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace D3D12OnVulkan {
namespace {

// 64 MiB, used when the caller prefers no size. Resources of up to 32 MiB then share blocks, and
// one byte more earns a heap of its own.
constexpr UINT64 defaultBlockSize = UINT64(64) << 20;

// One heap and its free ranges (offset to size), kept merged.
class Block {
public:
    // A new block is one free range that covers the whole heap.
    Block(ComPointer<ID3D12Heap> heap, UINT64 size) : heap_(std::move(heap)), size_(size) { free_.emplace(0, size); }

    // Takes the first range, in offset order, that still holds size bytes once its start is
    // aligned. Whatever is left on either side stays free. With a free range at 100 of 200 bytes,
    // a request for 100 bytes aligned to 64 starts at 128, leaving 28 bytes at 100 and 72 bytes at
    // 228.
    std::optional<UINT64> allocate(UINT64 size, UINT64 alignment)
    {
        for (auto range = free_.begin(); range != free_.end(); ++range) {
            UINT64 start = alignUp(range->first, alignment);
            UINT64 end = range->first + range->second;
            if (!fitsWithin(start, size, end))
                continue;
            // Erasing invalidates the iterator, so the start is copied first; end was already
            // computed above.
            UINT64 rangeStart = range->first;
            free_.erase(range);
            if (start > rangeStart)
                free_.emplace(rangeStart, start - rangeStart);
            if (start + size < end)
                free_.emplace(start + size, end - start - size);
            return start;
        }
        return std::nullopt;
    }

    // Offset and size must be those of an earlier allocate. The range is joined with the free
    // neighbour after it, then with the one before it. In a 256-byte block with 64 bytes free at 0
    // and 64 at 192, releasing 128 bytes at 64 first gives 192 bytes at 64, then 256 bytes at 0.
    void release(UINT64 offset, UINT64 size)
    {
        auto inserted = free_.emplace(offset, size).first;
        auto next = std::next(inserted);
        if (next != free_.end() && inserted->first + inserted->second == next->first) {
            inserted->second += next->second;
            free_.erase(next);
        }
        // The following range is already absorbed by now, so growing the previous range by this
        // one's size covers all three.
        if (inserted != free_.begin()) {
            auto previous = std::prev(inserted);
            if (previous->first + previous->second == inserted->first) {
                previous->second += inserted->second;
                free_.erase(inserted);
            }
        }
    }

    // Relies on release merging neighbours: a fully freed block has exactly one range, of the full
    // size. A block with no free range at all is full, not empty.
    bool empty() const { return free_.size() == 1 && free_.begin()->second == size_; }
    ID3D12Heap* heap() const { return heap_.get(); }

private:
    ComPointer<ID3D12Heap> heap_;
    UINT64 size_;
    std::map<UINT64, UINT64> free_;
};

enum class ResourceClass { Buffer, Texture, TargetTexture };

// Picks which list of blocks a resource may share. Buffers are told apart by dimension first, so
// the target flags matter for textures only.
ResourceClass classOf(const D3D12_RESOURCE_DESC& desc)
{
    if (desc.Dimension == D3D12_RESOURCE_DIMENSION_BUFFER)
        return ResourceClass::Buffer;
    bool target = desc.Flags & (D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET | D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL);
    return target ? ResourceClass::TargetTexture : ResourceClass::Texture;
}

D3D12_HEAP_FLAGS heapFlagsOf(ResourceClass resourceClass)
{
    switch (resourceClass) {
    case ResourceClass::Buffer: return D3D12_HEAP_FLAG_ALLOW_ONLY_BUFFERS;
    case ResourceClass::Texture: return D3D12_HEAP_FLAG_ALLOW_ONLY_NON_RT_DS_TEXTURES;
    case ResourceClass::TargetTexture: break;
    }
    return D3D12_HEAP_FLAG_ALLOW_ONLY_RT_DS_TEXTURES;
}

class BlockAllocator;

// Owns a resource and, when block_ is set, the range of the block beneath it. Destroying it
// returns that range to the allocator.
class BlockAllocation final : public ComObject<D3D12MA::Allocation> {
public:
    BlockAllocation(
        BlockAllocator* allocator, Block* block, UINT64 offset, UINT64 size, ComPointer<ID3D12Resource> resource);

    ID3D12Resource* GetResource() override { return resource_.get(); }
    // Null for a committed resource, whose heap is its own; its offset is then 0.
    ID3D12Heap* GetHeap() override { return block_ ? block_->heap() : nullptr; }
    UINT64 GetOffset() override { return offset_; }
    UINT64 GetSize() override { return size_; }

private:
    ~BlockAllocation() override;

    // Keeps the allocator, and with it the blocks that block_ points into, in place until the
    // destructor has handed the range back.
    ComPointer<D3D12MA::Allocator> allocator_;
    Block* block_;
    UINT64 offset_;
    UINT64 size_;
    ComPointer<ID3D12Resource> resource_;
};

// Decides between a heap of the resource's own and a place in a shared block. The mutex guards the
// lists and the free ranges inside the blocks; it is held while a range is taken or returned, but
// not while the resource itself is created.
class BlockAllocator final : public ComObject<D3D12MA::Allocator> {
public:
    BlockAllocator(ID3D12Device* device, UINT64 blockSize) : device_(device), blockSize_(blockSize) { }

    HRESULT CreateResource(const D3D12MA::ALLOCATION_DESC* allocationDesc, const D3D12_RESOURCE_DESC* resourceDesc,
        D3D12_RESOURCE_STATES initialState, const D3D12_CLEAR_VALUE* optimizedClearValue,
        D3D12MA::Allocation** allocation, REFIID riid, void** resource) override
    {
        if (!allocationDesc || !resourceDesc || !allocation)
            return E_INVALIDARG;
        *allocation = nullptr;
        D3D12_RESOURCE_ALLOCATION_INFO info = device_->GetResourceAllocationInfo(0, 1, resourceDesc);
        if (info.Alignment == 0)
            return E_INVALIDARG;

        ComPointer<ID3D12Resource> created;
        // Stays null on the committed path, which tells the later code that there is no range to
        // give back.
        Block* block = nullptr;
        UINT64 offset = 0;
        // Resources over half a block get heaps of their own: a block would mostly stay empty.
        bool committed = (allocationDesc->Flags & D3D12MA::ALLOCATION_FLAG_COMMITTED) ||
                         allocationDesc->HeapType == D3D12_HEAP_TYPE_CUSTOM || info.SizeInBytes > blockSize_ / 2;
        if (committed) {
            D3D12_HEAP_PROPERTIES properties{
                allocationDesc->HeapType, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
            // A custom heap named by type alone is CPU-readable and -writable memory.
            if (allocationDesc->HeapType == D3D12_HEAP_TYPE_CUSTOM) {
                properties.CPUPageProperty = D3D12_CPU_PAGE_PROPERTY_WRITE_BACK;
                properties.MemoryPoolPreference = D3D12_MEMORY_POOL_L0;
            }
            HRESULT result = device_->CreateCommittedResource(&properties, allocationDesc->ExtraHeapFlags, resourceDesc,
                initialState, optimizedClearValue, IID_PPV_ARGS(created.put()));
            if (FAILED(result))
                return result;
        } else {
            HRESULT result = placeInBlock(*allocationDesc, *resourceDesc, info, block, offset);
            if (FAILED(result))
                return result;
            // The range is already reserved at this point, so no other thread can be given the
            // same bytes while the resource is created without the lock.
            result = device_->CreatePlacedResource(
                block->heap(), offset, resourceDesc, initialState, optimizedClearValue, IID_PPV_ARGS(created.put()));
            if (FAILED(result)) {
                // release takes the mutex itself, which works because placeInBlock let go of it on
                // return.
                release(block, offset, info.SizeInBytes);
                return result;
            }
        }
        // The interface pointer is optional: a caller may pass null and reach the resource through
        // the allocation.
        if (resource) {
            HRESULT result = created->QueryInterface(riid, resource);
            if (FAILED(result)) {
                if (block)
                    release(block, offset, info.SizeInBytes);
                return result;
            }
        }
        *allocation = new BlockAllocation(this, block, offset, info.SizeInBytes, std::move(created));
        return S_OK;
    }

    UINT64 GetBlockSize() override { return blockSize_; }

    // Must not be called with the mutex held, as it is not recursive. Once the range is returned
    // the block may be destroyed, so callers must not use the block pointer afterwards.
    void release(Block* block, UINT64 offset, UINT64 size)
    {
        std::lock_guard lock(mutex_);
        block->release(offset, size);
        if (!block->empty())
            return;
        // An empty block is kept only while it is the last of its list, so churn does not
        // allocate and free whole blocks.
        for (auto& [key, blocks] : blocks_) {
            // A block does not know which list it belongs to, so every list is searched. Erasing
            // the entry destroys the block and drops its hold on the heap; returning at once
            // avoids using the invalidated iterators.
            for (auto found = blocks.begin(); found != blocks.end(); ++found) {
                if (found->get() == block && blocks.size() > 1) {
                    blocks.erase(found);
                    return;
                }
            }
        }
    }

private:
    // Tries the existing blocks in order and opens a new one only when none has room. The lock
    // covers the heap creation too, so two threads cannot both open a block for the same shortage.
    // On failure no block is added, and block and offset keep their values.
    HRESULT placeInBlock(const D3D12MA::ALLOCATION_DESC& allocationDesc, const D3D12_RESOURCE_DESC& resourceDesc,
        const D3D12_RESOURCE_ALLOCATION_INFO& info, Block*& block, UINT64& offset)
    {
        ResourceClass resourceClass = classOf(resourceDesc);
        std::lock_guard lock(mutex_);
        std::vector<std::unique_ptr<Block>>& blocks = blocks_[{allocationDesc.HeapType, resourceClass}];
        for (const std::unique_ptr<Block>& candidate : blocks) {
            if (std::optional<UINT64> placed = candidate->allocate(info.SizeInBytes, info.Alignment)) {
                block = candidate.get();
                offset = *placed;
                return S_OK;
            }
        }
        D3D12_HEAP_DESC heapDesc{};
        heapDesc.SizeInBytes = blockSize_;
        heapDesc.Properties = {
            allocationDesc.HeapType, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
        heapDesc.Alignment = info.Alignment > D3D12_DEFAULT_RESOURCE_PLACEMENT_ALIGNMENT
                                 ? D3D12_DEFAULT_MSAA_RESOURCE_PLACEMENT_ALIGNMENT
                                 : D3D12_DEFAULT_RESOURCE_PLACEMENT_ALIGNMENT;
        heapDesc.Flags = heapFlagsOf(resourceClass) | allocationDesc.ExtraHeapFlags;
        ComPointer<ID3D12Heap> heap;
        HRESULT result = device_->CreateHeap(&heapDesc, IID_PPV_ARGS(heap.put()));
        if (FAILED(result))
            return result;
        // Blocks are held by pointer, so their addresses stay valid for existing allocations when
        // the vector grows or an entry is erased.
        blocks.push_back(std::make_unique<Block>(std::move(heap), blockSize_));
        block = blocks.back().get();
        // Cannot come back empty: resources over half a block never get here, and offset 0 of a
        // fresh block meets any alignment.
        offset = *block->allocate(info.SizeInBytes, info.Alignment);
        return S_OK;
    }

    ComPointer<ID3D12Device> device_;
    UINT64 blockSize_;
    std::mutex mutex_;
    // Keyed by heap type and resource class, so an upload buffer and a default-heap buffer never
    // share a block.
    std::map<std::pair<D3D12_HEAP_TYPE, ResourceClass>, std::vector<std::unique_ptr<Block>>> blocks_;
};

BlockAllocation::BlockAllocation(
    BlockAllocator* allocator, Block* block, UINT64 offset, UINT64 size, ComPointer<ID3D12Resource> resource)
    : allocator_(allocator), block_(block), offset_(offset), size_(size), resource_(std::move(resource))
{
}

BlockAllocation::~BlockAllocation()
{
    resource_.reset(); // the memory is free only once nothing is bound to it
    // The cast holds because BlockAllocation is only ever constructed with a BlockAllocator.
    // allocator_ is let go after this body ends, so the allocator is still there for the call.
    if (block_)
        static_cast<BlockAllocator*>(allocator_.get())->release(block_, offset_, size_);
}

} // namespace
} // namespace D3D12OnVulkan

HRESULT D3D12MA::CreateAllocator(const ALLOCATOR_DESC* desc, Allocator** allocator)
{
    if (!desc || !desc->pDevice || !allocator)
        return E_INVALIDARG;
    // A preferred size of 0 selects the default. No heap is created yet; the first placed resource
    // opens the first block.
    UINT64 blockSize = desc->PreferredBlockSize ? desc->PreferredBlockSize : D3D12OnVulkan::defaultBlockSize;
    *allocator = new D3D12OnVulkan::BlockAllocator(desc->pDevice, blockSize);
    return S_OK;
}
