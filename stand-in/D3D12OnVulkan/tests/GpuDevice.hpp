// A device on the first Vulkan device, opened with the debug layer where it is installed, and
// helpers to fill, copy and read resources through it. Every test using it fails on any
// validation error and is skipped when there is no Vulkan device.
#pragma once

#include "D3D12OnVulkan/Diagnostics.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class GpuDeviceTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ComPointer<ID3D12Resource> createBuffer(D3D12_HEAP_TYPE heap, UINT64 size);
    ComPointer<ID3D12Resource> createTexture(const D3D12_RESOURCE_DESC& desc, D3D12_RESOURCE_STATES state);

    ComPointer<ID3D12CommandAllocator> createAllocator();
    // A direct list open for recording; empty (with a test failure) when the device refuses.
    ComPointer<ID3D12GraphicsCommandList> createList(ID3D12CommandAllocator* allocator);

    // Records through the function on a new direct list, executes it on the queue and waits.
    void execute(const std::function<void(ID3D12GraphicsCommandList*)>& record);
    void waitIdle();

    static void write(ID3D12Resource* buffer, const Bytes& data, UINT64 offset = 0);
    static Bytes read(ID3D12Resource* buffer, UINT64 offset, UINT64 size);

    static D3D12_RESOURCE_BARRIER transition(ID3D12Resource* resource, D3D12_RESOURCE_STATES before,
        D3D12_RESOURCE_STATES after, UINT subresource = D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES);

    bool debugLayer = false;
    ComPointer<ID3D12Device> device;
    ComPointer<ID3D12CommandQueue> queue;

private:
    D3D12OnVulkan::DiagnosticCounts countsAtStart;
    ComPointer<ID3D12Fence> fence;
    UINT64 fenceValue = 0;
    HANDLE event = nullptr;
};

D3D12_RESOURCE_DESC bufferDesc(UINT64 size);
D3D12_RESOURCE_DESC textureDesc(DXGI_FORMAT format, UINT width, UINT height, UINT16 mipLevels = 1, UINT16 layers = 1,
    D3D12_RESOURCE_FLAGS flags = D3D12_RESOURCE_FLAG_NONE);
D3D12_TEXTURE_COPY_LOCATION subresourceLocation(ID3D12Resource* texture, UINT index);
D3D12_TEXTURE_COPY_LOCATION footprintLocation(ID3D12Resource* buffer, const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout);
// Whole-subresource copies between a texture and a placed footprint in a buffer.
void copyIntoTexture(ID3D12GraphicsCommandList* list, ID3D12Resource* texture, UINT index, ID3D12Resource* buffer,
    const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout);
void copyIntoBuffer(ID3D12GraphicsCommandList* list, ID3D12Resource* buffer,
    const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout, ID3D12Resource* texture, UINT index);
D3D12_ROOT_PARAMETER tableParameter(
    const D3D12_DESCRIPTOR_RANGE* ranges, UINT count, D3D12_SHADER_VISIBILITY visibility = D3D12_SHADER_VISIBILITY_ALL);
D3D12_ROOT_PARAMETER constantsParameter(UINT count, UINT shaderRegister, UINT space);
// Bytes that differ from position to position and from seed to seed.
Bytes pattern(std::size_t size, std::uint32_t seed);
