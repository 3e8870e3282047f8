// What drawing tests share: render targets read back as RGBA8 pixels, descriptor heaps, root
// signatures made from descriptions, pipeline states with the backend's defaults, and buffers
// and textures filled with data.
#pragma once

#include "GpuDevice.hpp"
#include "TestShaders.hpp"

#include <array>
#include <cstdint>
#include <vector>

struct Rgba {
    std::uint8_t r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& pixel);

// Pixels read back from a target, row by row.
struct Image {
    UINT width = 0, height = 0;
    std::vector<Rgba> pixels;
    Rgba at(UINT x, UINT y) const { return pixels[std::size_t(y) * width + x]; }
};

// Within tolerance per channel.
bool near(const Rgba& a, const Rgba& b, int tolerance);

class RenderingTest : public GpuDeviceTest {
protected:
    void SetUp() override;

    ComPointer<ID3D12DescriptorHeap> createHeap(D3D12_DESCRIPTOR_HEAP_TYPE type, UINT count);
    D3D12_CPU_DESCRIPTOR_HANDLE cpuSlot(ID3D12DescriptorHeap* heap, UINT index);
    D3D12_GPU_DESCRIPTOR_HANDLE gpuSlot(ID3D12DescriptorHeap* heap, UINT index);

    // A render target in the RENDER_TARGET state with its view in slot index of the RTV heap.
    ComPointer<ID3D12Resource> createTarget(
        UINT width, UINT height, UINT index, DXGI_FORMAT format = DXGI_FORMAT_R8G8B8A8_UNORM, UINT samples = 1);
    // A D32 depth buffer in the DEPTH_WRITE state with its view in slot index of the DSV heap.
    ComPointer<ID3D12Resource> createDepthBuffer(UINT width, UINT height, UINT index, UINT samples = 1);

    ComPointer<ID3D12RootSignature> createRootSignature(const D3D12_ROOT_SIGNATURE_DESC& desc);
    // The description the backend starts from (blend off, no culling, counter-clockwise front
    // faces, depth off), with triangles, one RGBA8 target and no depth-stencil format.
    D3D12_GRAPHICS_PIPELINE_STATE_DESC pipelineDesc(
        ID3D12RootSignature* rootSignature, const CompiledShader& vertex, const CompiledShader& pixel);
    ComPointer<ID3D12PipelineState> createPipeline(const D3D12_GRAPHICS_PIPELINE_STATE_DESC& desc);

    // An upload buffer holding the bytes.
    ComPointer<ID3D12Resource> uploadBuffer(const void* data, UINT64 size);
    // A texture of one mip filled with the texels (rows of width * texelBytes bytes), left in
    // the state given.
    ComPointer<ID3D12Resource> createFilledTexture(
        const D3D12_RESOURCE_DESC& desc, const void* texels, UINT texelBytes, D3D12_RESOURCE_STATES finalState);

    // Reads an RGBA8 target in the RENDER_TARGET state back (the target ends in that state).
    Image readTarget(ID3D12Resource* target);

    // A list open for recording with the viewport and scissor of the target set.
    void setViewport(ID3D12GraphicsCommandList* list, UINT width, UINT height);

    ComPointer<ID3D12DescriptorHeap> rtvHeap;
    ComPointer<ID3D12DescriptorHeap> dsvHeap;
};

// A triangle strip of two triangles covering the target, with TEXCOORD0 running from (0, 0) at
// the top left to (1, 1) at the bottom right.
extern const char* fullScreenVertexShader;
