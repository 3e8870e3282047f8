/*
 * Brings up a D3D12 device, queue and fence for a test, and supplies the descriptions, buffers and
 * command lists that GPU tests are built from. Data usually goes in through write on an upload
 * buffer, is moved by commands recorded inside execute, and comes back through read on a readback
 * buffer. The fence, its counter and one event are shared by every wait, so a test drives them
 * from one thread. SetUp notes the validation error count and TearDown compares it, so an error
 * logged in between fails the test even when its own checks pass.
 */
#include "GpuDevice.hpp"

#include <cstdlib>
#include <cstring>

D3D12_RESOURCE_DESC bufferDesc(UINT64 size)
{
    // For a buffer, D3D12 wants the byte size in Width, 1 for height, depth and mips, an unknown
    // format and row-major layout; other values are refused.
    return D3D12_RESOURCE_DESC{D3D12_RESOURCE_DIMENSION_BUFFER, 0, size, 1, 1, 1, DXGI_FORMAT_UNKNOWN, {1, 0},
        D3D12_TEXTURE_LAYOUT_ROW_MAJOR, D3D12_RESOURCE_FLAG_NONE};
}

D3D12_RESOURCE_DESC textureDesc(
    DXGI_FORMAT format, UINT width, UINT height, UINT16 mipLevels, UINT16 layers, D3D12_RESOURCE_FLAGS flags)
{
    // The structure takes the layer count before the mip count, the reverse of this function's
    // parameters. Both are UINT16, so swapping them would still compile.
    return D3D12_RESOURCE_DESC{D3D12_RESOURCE_DIMENSION_TEXTURE2D, 0, width, height, layers, mipLevels, format, {1, 0},
        D3D12_TEXTURE_LAYOUT_UNKNOWN, flags};
}

D3D12_TEXTURE_COPY_LOCATION subresourceLocation(ID3D12Resource* texture, UINT index)
{
    // The last member is a union, and the type field says which part is read. The index is
    // therefore set by name afterwards, since braces would fill the footprint instead.
    D3D12_TEXTURE_COPY_LOCATION location{texture, D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX, {}};
    location.SubresourceIndex = index;
    return location;
}

D3D12_TEXTURE_COPY_LOCATION footprintLocation(ID3D12Resource* buffer, const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout)
{
    D3D12_TEXTURE_COPY_LOCATION location{buffer, D3D12_TEXTURE_COPY_TYPE_PLACED_FOOTPRINT, {}};
    location.PlacedFootprint = layout;
    return location;
}

void copyIntoTexture(ID3D12GraphicsCommandList* list, ID3D12Resource* texture, UINT index, ID3D12Resource* buffer,
    const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout)
{
    D3D12_TEXTURE_COPY_LOCATION to = subresourceLocation(texture, index), from = footprintLocation(buffer, layout);
    // The null source box selects the whole subresource. No barrier is recorded here, so the
    // caller must already have both resources in copy states.
    list->CopyTextureRegion(&to, 0, 0, 0, &from, nullptr);
}

void copyIntoBuffer(ID3D12GraphicsCommandList* list, ID3D12Resource* buffer,
    const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout, ID3D12Resource* texture, UINT index)
{
    D3D12_TEXTURE_COPY_LOCATION to = footprintLocation(buffer, layout), from = subresourceLocation(texture, index);
    list->CopyTextureRegion(&to, 0, 0, 0, &from, nullptr);
}

D3D12_ROOT_PARAMETER tableParameter(
    const D3D12_DESCRIPTOR_RANGE* ranges, UINT count, D3D12_SHADER_VISIBILITY visibility)
{
    D3D12_ROOT_PARAMETER parameter{};
    parameter.ParameterType = D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE;
    // Just the pointer is stored, so the caller's range array must stay alive until the root
    // signature has been created from it.
    parameter.DescriptorTable = {count, ranges};
    parameter.ShaderVisibility = visibility;
    return parameter;
}

D3D12_ROOT_PARAMETER constantsParameter(UINT count, UINT shaderRegister, UINT space)
{
    D3D12_ROOT_PARAMETER parameter{};
    parameter.ParameterType = D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS;
    // The count comes first in the parameters but last in the structure, and it counts 32-bit
    // values, not bytes.
    parameter.Constants = {shaderRegister, space, count};
    return parameter;
}

// A linear congruential generator in wrapping 32-bit arithmetic, so the same size and seed give
// the same bytes on every run. Seed 0 starts at state 12345, and its first byte is 5.
Bytes pattern(std::size_t size, std::uint32_t seed)
{
    Bytes bytes(size);
    std::uint32_t state = seed * 2654435761u + 12345u;
    for (std::uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat quickly; the
        // lowest one merely alternates.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

void GpuDeviceTest::SetUp()
{
    // The validation layer also checks the barriers the translation records (unless told otherwise).
    setenv("VK_LAYER_ENABLES", "VK_VALIDATION_FEATURE_ENABLE_SYNCHRONIZATION_VALIDATION_EXT", 0);
    // The debug layer has to be enabled before the device is created, or the device would run
    // without it.
    ComPointer<ID3D12Debug> debug;
    if (SUCCEEDED(D3D12GetDebugInterface(IID_PPV_ARGS(debug.put())))) {
        debug->EnableDebugLayer();
        debugLayer = true;
    }
    if (FAILED(D3D12CreateDevice(nullptr, D3D_FEATURE_LEVEL_11_0, IID_PPV_ARGS(device.put()))))
        GTEST_SKIP() << "no Vulkan device";
    // The baseline keeps errors counted before this point, such as those of earlier tests in the
    // process, from failing this one.
    countsAtStart = D3D12OnVulkan::diagnosticCounts();
    D3D12_COMMAND_QUEUE_DESC queueDesc{};
    ASSERT_EQ(device->CreateCommandQueue(&queueDesc, IID_PPV_ARGS(queue.put())), S_OK);
    ASSERT_EQ(device->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(fence.put())), S_OK);
    // With no flags the event is auto-reset and starts unsignalled, so each successful wait rearms
    // it for the next.
    event = CreateEventExA(nullptr, nullptr, 0, EVENT_ALL_ACCESS);
    ASSERT_NE(event, nullptr);
}

void GpuDeviceTest::TearDown()
{
    // GoogleTest runs TearDown even after a skip in SetUp, and then there is no device and no
    // baseline to compare.
    if (!device)
        return;
    if (event)
        CloseHandle(event);
    D3D12OnVulkan::DiagnosticCounts counts = D3D12OnVulkan::diagnosticCounts();
    EXPECT_EQ(counts.validationErrors, countsAtStart.validationErrors) << "the validation layer reported errors";
}

ComPointer<ID3D12Resource> GpuDeviceTest::createBuffer(D3D12_HEAP_TYPE heap, UINT64 size)
{
    D3D12_HEAP_PROPERTIES properties{heap, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
    // D3D12 fixes the initial state of upload and readback buffers by heap type; they stay in it
    // for life.
    D3D12_RESOURCE_STATES state = heap == D3D12_HEAP_TYPE_UPLOAD     ? D3D12_RESOURCE_STATE_GENERIC_READ
                                  : heap == D3D12_HEAP_TYPE_READBACK ? D3D12_RESOURCE_STATE_COPY_DEST
                                                                     : D3D12_RESOURCE_STATE_COMMON;
    D3D12_RESOURCE_DESC desc = bufferDesc(size);
    ComPointer<ID3D12Resource> buffer;
    EXPECT_EQ(device->CreateCommittedResource(
                  &properties, D3D12_HEAP_FLAG_NONE, &desc, state, nullptr, IID_PPV_ARGS(buffer.put())),
        S_OK);
    return buffer;
}

ComPointer<ID3D12Resource> GpuDeviceTest::createTexture(const D3D12_RESOURCE_DESC& desc, D3D12_RESOURCE_STATES state)
{
    D3D12_HEAP_PROPERTIES properties{
        D3D12_HEAP_TYPE_DEFAULT, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
    ComPointer<ID3D12Resource> texture;
    // The result is not checked here: a refused description shows up as an empty pointer, which
    // the caller has to test.
    device->CreateCommittedResource(
        &properties, D3D12_HEAP_FLAG_NONE, &desc, state, nullptr, IID_PPV_ARGS(texture.put()));
    return texture;
}

ComPointer<ID3D12CommandAllocator> GpuDeviceTest::createAllocator()
{
    ComPointer<ID3D12CommandAllocator> allocator;
    EXPECT_EQ(device->CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_DIRECT, IID_PPV_ARGS(allocator.put())), S_OK);
    return allocator;
}

ComPointer<ID3D12GraphicsCommandList> GpuDeviceTest::createList(ID3D12CommandAllocator* allocator)
{
    ComPointer<ID3D12GraphicsCommandList> list;
    EXPECT_EQ(
        device->CreateCommandList(0, D3D12_COMMAND_LIST_TYPE_DIRECT, allocator, nullptr, IID_PPV_ARGS(list.put())),
        S_OK);
    return list;
}

void GpuDeviceTest::execute(const std::function<void(ID3D12GraphicsCommandList*)>& record)
{
    ComPointer<ID3D12CommandAllocator> allocator = createAllocator();
    ComPointer<ID3D12GraphicsCommandList> list = createList(allocator.get());
    // A failed assertion leaves just this function; the calling test carries on unless it checks
    // for fatal failures.
    ASSERT_TRUE(list);
    record(list.get());
    ASSERT_EQ(list->Close(), S_OK);
    ID3D12CommandList* lists[] = {list.get()};
    queue->ExecuteCommandLists(1, lists);
    // The list and allocator are released on return, so the GPU must have finished with them by
    // then.
    waitIdle();
}

void GpuDeviceTest::waitIdle()
{
    // Values must keep rising: the fence starts at 0, so the first wait is for 1. The signal is
    // queued behind all work submitted earlier, so reaching it means that work is done.
    ++fenceValue;
    ASSERT_EQ(queue->Signal(fence.get(), fenceValue), S_OK);
    ASSERT_EQ(fence->SetEventOnCompletion(fenceValue, event), S_OK);
    ASSERT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
}

void GpuDeviceTest::write(ID3D12Resource* buffer, const Bytes& data, UINT64 offset)
{
    void* mapped = nullptr;
    ASSERT_EQ(buffer->Map(0, nullptr, &mapped), S_OK);
    // There is no bounds check: offset plus the data size must fit in the buffer, which must be on
    // a heap the CPU can map.
    std::memcpy(static_cast<std::uint8_t*>(mapped) + offset, data.data(), data.size());
    buffer->Unmap(0, nullptr);
}

Bytes GpuDeviceTest::read(ID3D12Resource* buffer, UINT64 offset, UINT64 size)
{
    void* mapped = nullptr;
    // The range announces which bytes the CPU will read, but the mapped pointer still refers to
    // the start of the buffer. For offset 256 and size 16 the range is 256 to 272, and the offset
    // is added again below.
    D3D12_RANGE range{offset, offset + size};
    EXPECT_EQ(buffer->Map(0, &range, &mapped), S_OK);
    // Fatal assertions cannot be used in a function returning a value, so a failed map is recorded
    // above and gives an empty result here.
    if (!mapped)
        return {};
    const std::uint8_t* begin = static_cast<const std::uint8_t*>(mapped) + offset;
    Bytes bytes(begin, begin + size);
    buffer->Unmap(0, nullptr);
    return bytes;
}

D3D12_RESOURCE_BARRIER GpuDeviceTest::transition(
    ID3D12Resource* resource, D3D12_RESOURCE_STATES before, D3D12_RESOURCE_STATES after, UINT subresource)
{
    D3D12_RESOURCE_BARRIER barrier{};
    barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_TRANSITION;
    // The subresource is the last parameter but the second member of the structure.
    barrier.Transition = {resource, subresource, before, after};
    return barrier;
}
