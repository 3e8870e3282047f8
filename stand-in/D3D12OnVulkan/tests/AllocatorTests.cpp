// The allocator kit: resources placed in shared 64 MiB blocks, and the checks on placed resources.
#include "D3D12OnVulkan/MemoryAllocator.hpp"
#include "GpuDevice.hpp"

namespace {

// Adds an allocator to the GPU fixture. Tests obtain resources through place and release them by
// dropping the returned references.
class AllocatorTest : public GpuDeviceTest {
protected:
    void SetUp() override
    {
        GpuDeviceTest::SetUp();
        // A skip or fatal failure in the base SetUp merely returns from that function, so it is
        // checked here before the device is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        D3D12MA::ALLOCATOR_DESC desc{D3D12MA::ALLOCATOR_FLAG_NONE, device.get(), 0, nullptr, nullptr};
        ASSERT_EQ(D3D12MA::CreateAllocator(&desc, allocator.put()), S_OK);
    }

    // Keeps the references to a resource and to its memory range together, so that assigning an
    // empty value gives up both.
    struct Placed {
        ComPointer<D3D12MA::Allocation> allocation;
        ComPointer<ID3D12Resource> resource;
    };

    Placed place(D3D12_HEAP_TYPE heap, const D3D12_RESOURCE_DESC& desc, D3D12_RESOURCE_STATES state,
        D3D12MA::ALLOCATION_FLAGS flags = D3D12MA::ALLOCATION_FLAG_NONE)
    {
        D3D12MA::ALLOCATION_DESC allocationDesc{flags, heap, D3D12_HEAP_FLAG_NONE};
        Placed placed;
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        // After a failure the pointers may be null, so tests that look into them check first.
        EXPECT_EQ(allocator->CreateResource(&allocationDesc, &desc, state, nullptr, placed.allocation.put(),
                      IID_PPV_ARGS(placed.resource.put())),
            S_OK);
        return placed;
    }

    // Declared in the derived fixture, so it is released before the members of the base fixture.
    ComPointer<D3D12MA::Allocator> allocator;
};

TEST_F(AllocatorTest, SmallResourcesShareBlocksAndFreedRangesAreReused)
{
    constexpr UINT64 mebibyte = 1 << 20;
    EXPECT_EQ(allocator->GetBlockSize(), 64 * mebibyte);
    Placed a = place(D3D12_HEAP_TYPE_DEFAULT, bufferDesc(mebibyte), D3D12_RESOURCE_STATE_COMMON);
    Placed b = place(D3D12_HEAP_TYPE_DEFAULT, bufferDesc(mebibyte), D3D12_RESOURCE_STATE_COMMON);
    // The checks below dereference both allocations, so a failed placement must end the test here.
    ASSERT_TRUE(a.allocation && b.allocation);
    EXPECT_NE(a.allocation->GetHeap(), nullptr);
    EXPECT_EQ(a.allocation->GetHeap(), b.allocation->GetHeap());
    UINT64 first = a.allocation->GetOffset(), second = b.allocation->GetOffset();
    // The two ranges may lie in either order but must not overlap. Offsets 0 and 1 MiB pass,
    // because the first range ends exactly where the second begins.
    EXPECT_TRUE(first + mebibyte <= second || second + mebibyte <= first);

    // Textures live in blocks of their own class.
    Placed texture =
        place(D3D12_HEAP_TYPE_DEFAULT, textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 64, 64), D3D12_RESOURCE_STATE_COPY_DEST);
    ASSERT_TRUE(texture.allocation);
    EXPECT_NE(texture.allocation->GetHeap(), a.allocation->GetHeap());

    // Drops the references to the first buffer while b keeps its own range. A new buffer of the
    // same size is then expected at the very offset that became free.
    a = {};
    Placed c = place(D3D12_HEAP_TYPE_DEFAULT, bufferDesc(mebibyte), D3D12_RESOURCE_STATE_COMMON);
    EXPECT_EQ(c.allocation->GetOffset(), first);

    // Resources over half a block, and those asked so, get memory of their own.
    Placed large = place(D3D12_HEAP_TYPE_DEFAULT, bufferDesc(40 * mebibyte), D3D12_RESOURCE_STATE_COMMON);
    Placed committed = place(
        D3D12_HEAP_TYPE_DEFAULT, bufferDesc(4096), D3D12_RESOURCE_STATE_COMMON, D3D12MA::ALLOCATION_FLAG_COMMITTED);
    // An allocation with memory of its own reports no heap. The 40 MiB buffer gets there by size,
    // being over 32 MiB, and the 4096-byte one by its flag.
    EXPECT_EQ(large.allocation->GetHeap(), nullptr);
    EXPECT_EQ(committed.allocation->GetHeap(), nullptr);
    EXPECT_EQ(large.allocation->GetResource(), large.resource.get());
}

TEST_F(AllocatorTest, DataMovesBetweenPlacedBuffersOfSharedBlocks)
{
    // Several buffers per block, so each copy must honour its resource's place in the block.
    constexpr UINT64 size = 70000;
    // 70000 bytes is more than one 64 KiB placement unit and no multiple of it, so a second buffer
    // in the block cannot start right where the first one ends.
    Placed uploads[2] = {place(D3D12_HEAP_TYPE_UPLOAD, bufferDesc(size), D3D12_RESOURCE_STATE_GENERIC_READ),
        place(D3D12_HEAP_TYPE_UPLOAD, bufferDesc(size), D3D12_RESOURCE_STATE_GENERIC_READ)};
    Placed gpu = place(D3D12_HEAP_TYPE_DEFAULT, bufferDesc(2 * size), D3D12_RESOURCE_STATE_COPY_DEST);
    Placed readback = place(D3D12_HEAP_TYPE_READBACK, bufferDesc(2 * size), D3D12_RESOURCE_STATE_COPY_DEST);
    write(uploads[0].resource.get(), pattern(size, 40));
    write(uploads[1].resource.get(), pattern(size, 41));
    execute([&](ID3D12GraphicsCommandList* list) {
        // The uploads are copied in swapped order: the second lands at 0 and the first at 70000. A
        // copy that ignored a buffer's place in its block would bring the wrong pattern.
        list->CopyBufferRegion(gpu.resource.get(), 0, uploads[1].resource.get(), 0, size);
        list->CopyBufferRegion(gpu.resource.get(), size, uploads[0].resource.get(), 0, size);
        // The buffer was written by the two copies and is read by the next one, so it has to leave
        // the copy-destination state in between.
        D3D12_RESOURCE_BARRIER barrier =
            transition(gpu.resource.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE);
        list->ResourceBarrier(1, &barrier);
        list->CopyBufferRegion(readback.resource.get(), 0, gpu.resource.get(), 0, 2 * size);
    });
    EXPECT_EQ(read(readback.resource.get(), 0, size), pattern(size, 41));
    EXPECT_EQ(read(readback.resource.get(), size, size), pattern(size, 40));
}

TEST_F(AllocatorTest, CustomHeapBuffersAreCpuReadableAndGpuWritable)
{
    constexpr UINT64 size = 4096;
    // The resource is a copy target for the GPU and is later read directly, with no readback
    // buffer in the test.
    Placed custom = place(D3D12_HEAP_TYPE_CUSTOM, bufferDesc(size), D3D12_RESOURCE_STATE_COPY_DEST);
    ASSERT_TRUE(custom.resource);
    Placed upload = place(D3D12_HEAP_TYPE_UPLOAD, bufferDesc(size), D3D12_RESOURCE_STATE_GENERIC_READ);
    write(upload.resource.get(), pattern(size, 50));
    execute([&](ID3D12GraphicsCommandList* list) {
        list->CopyBufferRegion(custom.resource.get(), 0, upload.resource.get(), 0, size);
    });
    // Equal bytes show both that the GPU wrote the custom heap and that the CPU sees the result.
    EXPECT_EQ(read(custom.resource.get(), 0, size), pattern(size, 50));
}

TEST_F(AllocatorTest, PlacedResourcesMustFitTheirHeap)
{
    constexpr UINT64 heapSize = 1 << 20;
    D3D12_HEAP_DESC heapDesc{heapSize,
        {D3D12_HEAP_TYPE_DEFAULT, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1}, 0,
        D3D12_HEAP_FLAG_ALLOW_ONLY_BUFFERS};
    ComPointer<ID3D12Heap> heap;
    ASSERT_EQ(device->CreateHeap(&heapDesc, IID_PPV_ARGS(heap.put())), S_OK);
    // The heap holds 1048576 bytes. The second case starts at 983040 and ends exactly at the
    // heap's end, which is allowed; the fourth is one byte longer and ends at 1048577.
    struct Case {
        UINT64 offset;
        D3D12_RESOURCE_DESC desc;
        HRESULT expected;
    } cases[] = {
        {0, bufferDesc(65536), S_OK}, {heapSize - 65536, bufferDesc(65536), S_OK},
        {1000, bufferDesc(65536), E_INVALIDARG},                    // not on a 64 KiB boundary
        {heapSize - 65536, bufferDesc(65537), E_INVALIDARG},        // runs past the heap
        {heapSize + 65536, bufferDesc(16), E_INVALIDARG},           // starts past the heap
        {0, textureDesc(DXGI_FORMAT_R8_UNORM, 8, 8), E_INVALIDARG}, // the heap takes buffers only
    };
    for (const Case& c : cases) {
        ComPointer<ID3D12Resource> resource;
        // Each placement is released before the next case, so the cases do not depend on one
        // another. The offset is printed because the loop runs them all under one assertion.
        EXPECT_EQ(device->CreatePlacedResource(heap.get(), c.offset, &c.desc, D3D12_RESOURCE_STATE_COMMON, nullptr,
                      IID_PPV_ARGS(resource.put())),
            c.expected)
            << "offset " << c.offset;
    }
}

} // namespace
