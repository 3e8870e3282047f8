/*
 * Helpers that drawing tests run on: they make targets, pipelines and textures through the device
 * that the base fixture sets up, and turn a drawn target back into pixels. SetUp creates the two
 * view heaps first, because createTarget and createDepthBuffer write their views into slots of
 * them. Creation failures are mostly recorded as non-fatal, so a helper can hand back a null
 * pointer and its caller has to check. Texture data passes through a staging buffer in both
 * directions, with rows padded to the pitch that the device reports.
 */
#include "RenderingFixture.hpp"

#include <cstdlib>
#include <cstring>

// Needs no vertex buffer: ids 0 to 3 give uv (0, 0), (1, 0), (0, 1), (1, 1) and so positions (-1,
// 1), (1, 1), (-1, -1), (1, -1). Draw it as a strip of four vertices. The y axis is flipped
// because clip space points up while texture coordinates run down.
const char* fullScreenVertexShader = R"(
struct Output { float4 position : SV_Position; float2 uv : TEXCOORD0; };
Output main(uint id : SV_VertexID)
{
    float2 uv = float2(id & 1, id >> 1);
    Output output;
    output.position = float4(uv.x * 2 - 1, 1 - uv.y * 2, 0, 1);
    output.uv = uv;
    return output;
}
)";

std::ostream& operator<<(std::ostream& out, const Rgba& pixel)
{
    // Without the casts the 8-bit channels would print as characters instead of numbers.
    return out << "(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ", " << int(pixel.a) << ")";
}

bool near(const Rgba& a, const Rgba& b, int tolerance)
{
    // The channels are promoted to int before the subtraction, so 0 against 255 differs by 255 and
    // does not wrap to 1.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

void RenderingTest::SetUp()
{
    GpuDeviceTest::SetUp();
    // A skip or fatal failure in the base only returns from its own SetUp, so it has to be asked
    // for here before the device is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    rtvHeap = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_RTV, 8);
    dsvHeap = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_DSV, 4);
    // createHeap records only a non-fatal failure. This assertion is fatal and keeps the test body
    // from running without its heaps.
    ASSERT_TRUE(rtvHeap && dsvHeap);
}

ComPointer<ID3D12DescriptorHeap> RenderingTest::createHeap(D3D12_DESCRIPTOR_HEAP_TYPE type, UINT count)
{
    // D3D12 lets shaders see only these two heap types; asking for the flag on an RTV or DSV heap
    // makes creation fail.
    bool visible = type == D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV || type == D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER;
    D3D12_DESCRIPTOR_HEAP_DESC desc{
        type, count, visible ? D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE : D3D12_DESCRIPTOR_HEAP_FLAG_NONE, 0};
    ComPointer<ID3D12DescriptorHeap> heap;
    EXPECT_EQ(device->CreateDescriptorHeap(&desc, IID_PPV_ARGS(heap.put())), S_OK);
    return heap;
}

D3D12_CPU_DESCRIPTOR_HANDLE RenderingTest::cpuSlot(ID3D12DescriptorHeap* heap, UINT index)
{
    // The distance between slots depends on device and heap type, so it is asked for each time.
    // With an increment of 32, slot 3 starts 96 bytes after the heap start. The index is not
    // checked against the heap's size.
    UINT increment = device->GetDescriptorHandleIncrementSize(heap->GetDesc().Type);
    return {heap->GetCPUDescriptorHandleForHeapStart().ptr + SIZE_T(index) * increment};
}

D3D12_GPU_DESCRIPTOR_HANDLE RenderingTest::gpuSlot(ID3D12DescriptorHeap* heap, UINT index)
{
    // Only a shader-visible heap has GPU handles, so this is for heaps of the CBV_SRV_UAV and
    // SAMPLER types.
    UINT increment = device->GetDescriptorHandleIncrementSize(heap->GetDesc().Type);
    return {heap->GetGPUDescriptorHandleForHeapStart().ptr + UINT64(index) * increment};
}

ComPointer<ID3D12Resource> RenderingTest::createTarget(
    UINT width, UINT height, UINT index, DXGI_FORMAT format, UINT samples)
{
    D3D12_RESOURCE_DESC desc = textureDesc(format, width, height, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET);
    desc.SampleDesc.Count = samples;
    ComPointer<ID3D12Resource> target = createTexture(desc, D3D12_RESOURCE_STATE_RENDER_TARGET);
    EXPECT_TRUE(target);
    // The null description makes the view take its format and sample count from the resource. The
    // index must stay below the 8 slots made in SetUp, and using one again replaces the view that
    // was there.
    if (target)
        device->CreateRenderTargetView(target.get(), nullptr, cpuSlot(rtvHeap.get(), index));
    return target;
}

ComPointer<ID3D12Resource> RenderingTest::createDepthBuffer(UINT width, UINT height, UINT index, UINT samples)
{
    D3D12_RESOURCE_DESC desc =
        textureDesc(DXGI_FORMAT_D32_FLOAT, width, height, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL);
    desc.SampleDesc.Count = samples;
    ComPointer<ID3D12Resource> depth = createTexture(desc, D3D12_RESOURCE_STATE_DEPTH_WRITE);
    EXPECT_TRUE(depth);
    // The DSV heap has 4 slots, so the index runs from 0 to 3.
    if (depth)
        device->CreateDepthStencilView(depth.get(), nullptr, cpuSlot(dsvHeap.get(), index));
    return depth;
}

ComPointer<ID3D12RootSignature> RenderingTest::createRootSignature(const D3D12_ROOT_SIGNATURE_DESC& desc)
{
    ComPointer<ID3DBlob> blob, error;
    HRESULT result = D3D12SerializeRootSignature(&desc, D3D_ROOT_SIGNATURE_VERSION_1, blob.put(), error.put());
    // The error blob is null when there is nothing to report, hence the empty text in its place.
    EXPECT_EQ(result, S_OK) << (error ? static_cast<const char*>(error->GetBufferPointer()) : "");
    ComPointer<ID3D12RootSignature> signature;
    // When serialising failed there is nothing to create from, and the caller gets a null
    // signature.
    if (blob) {
        EXPECT_EQ(device->CreateRootSignature(
                      0, blob->GetBufferPointer(), blob->GetBufferSize(), IID_PPV_ARGS(signature.put())),
            S_OK);
    }
    return signature;
}

D3D12_GRAPHICS_PIPELINE_STATE_DESC RenderingTest::pipelineDesc(
    ID3D12RootSignature* rootSignature, const CompiledShader& vertex, const CompiledShader& pixel)
{
    // The description holds plain pointers to the root signature and the bytecode, so what they
    // point at must live until createPipeline returns.
    D3D12_GRAPHICS_PIPELINE_STATE_DESC desc{};
    desc.pRootSignature = rootSignature;
    desc.VS = vertex.bytecode();
    desc.PS = pixel.bytecode();
    // Zeroed entries would have a write mask of 0 and no colour would reach the target. All the
    // entries are filled, so a test can turn on independent blending or add targets without
    // setting them up.
    for (D3D12_RENDER_TARGET_BLEND_DESC& target : desc.BlendState.RenderTarget)
        target = {FALSE, FALSE, D3D12_BLEND_ONE, D3D12_BLEND_ZERO, D3D12_BLEND_OP_ADD, D3D12_BLEND_ONE,
            D3D12_BLEND_ZERO, D3D12_BLEND_OP_ADD, D3D12_LOGIC_OP_NOOP, D3D12_COLOR_WRITE_ENABLE_ALL};
    // A mask of zero would drop every sample.
    desc.SampleMask = 0xFFFFFFFFu;
    desc.RasterizerState = {D3D12_FILL_MODE_SOLID, D3D12_CULL_MODE_NONE, TRUE, 0, 0, 0, TRUE, FALSE, FALSE, 0,
        D3D12_CONSERVATIVE_RASTERIZATION_MODE_OFF};
    // DepthEnable and the write mask stay zero. A test that wants depth sets both, along with
    // DSVFormat.
    desc.DepthStencilState.DepthFunc = D3D12_COMPARISON_FUNC_LESS;
    desc.PrimitiveTopologyType = D3D12_PRIMITIVE_TOPOLOGY_TYPE_TRIANGLE;
    desc.NumRenderTargets = 1;
    desc.RTVFormats[0] = DXGI_FORMAT_R8G8B8A8_UNORM;
    // Must match the sample count of the target drawn to, so tests with multisampled targets
    // change it.
    desc.SampleDesc = {1, 0};
    return desc;
}

ComPointer<ID3D12PipelineState> RenderingTest::createPipeline(const D3D12_GRAPHICS_PIPELINE_STATE_DESC& desc)
{
    ComPointer<ID3D12PipelineState> pipeline;
    EXPECT_EQ(device->CreateGraphicsPipelineState(&desc, IID_PPV_ARGS(pipeline.put())), S_OK);
    return pipeline;
}

ComPointer<ID3D12Resource> RenderingTest::uploadBuffer(const void* data, UINT64 size)
{
    ComPointer<ID3D12Resource> buffer = createBuffer(D3D12_HEAP_TYPE_UPLOAD, size);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    write(buffer.get(), Bytes(bytes, bytes + size));
    return buffer;
}

ComPointer<ID3D12Resource> RenderingTest::createFilledTexture(
    const D3D12_RESOURCE_DESC& desc, const void* texels, UINT texelBytes, D3D12_RESOURCE_STATES finalState)
{
    ComPointer<ID3D12Resource> texture = createTexture(desc, D3D12_RESOURCE_STATE_COPY_DEST);
    EXPECT_TRUE(texture);
    if (!texture)
        return texture;
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT layout;
    UINT64 total = 0;
    // Rows in the staging buffer start at multiples of RowPitch, which D3D12 aligns to 256 bytes.
    // For 4 x 4 RGBA8 texels a row has 16 bytes, so row 2 is read from byte 32 of the texels and
    // written at byte 512.
    device->GetCopyableFootprints(&desc, 0, 1, 0, &layout, nullptr, nullptr, &total);
    Bytes staged(total);
    UINT64 rowBytes = UINT64(desc.Width) * texelBytes;
    // Copies one row for each texel of height, which suits uncompressed formats only, and fills
    // just the first subresource.
    for (UINT row = 0; row < desc.Height; ++row)
        std::memcpy(staged.data() + row * layout.Footprint.RowPitch,
            static_cast<const std::uint8_t*>(texels) + row * rowBytes, rowBytes);
    ComPointer<ID3D12Resource> upload = uploadBuffer(staged.data(), staged.size());
    execute([&](ID3D12GraphicsCommandList* list) {
        copyIntoTexture(list, texture.get(), 0, upload.get(), layout);
        // The barrier follows the copy in the same list. finalState has to differ from COPY_DEST,
        // since a transition needs two different states.
        D3D12_RESOURCE_BARRIER barrier = transition(texture.get(), D3D12_RESOURCE_STATE_COPY_DEST, finalState);
        list->ResourceBarrier(1, &barrier);
    });
    return texture;
}

Image RenderingTest::readTarget(ID3D12Resource* target)
{
    D3D12_RESOURCE_DESC desc = target->GetDesc();
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT layout;
    UINT64 total = 0;
    device->GetCopyableFootprints(&desc, 0, 1, 0, &layout, nullptr, nullptr, &total);
    ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, total);
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_RESOURCE_BARRIER toCopy =
            transition(target, D3D12_RESOURCE_STATE_RENDER_TARGET, D3D12_RESOURCE_STATE_COPY_SOURCE);
        list->ResourceBarrier(1, &toCopy);
        copyIntoBuffer(list, readback.get(), layout, target, 0);
        // Going back to RENDER_TARGET lets a test draw to the target and read it again.
        D3D12_RESOURCE_BARRIER back =
            transition(target, D3D12_RESOURCE_STATE_COPY_SOURCE, D3D12_RESOURCE_STATE_RENDER_TARGET);
        list->ResourceBarrier(1, &back);
    });
    // Relies on execute returning only after the GPU has finished the copy.
    Bytes bytes = read(readback.get(), 0, total);
    Image image{static_cast<UINT>(desc.Width), desc.Height, {}};
    for (UINT y = 0; y < desc.Height; ++y) {
        for (UINT x = 0; x < desc.Width; ++x) {
            // Skips the padding at the end of rows: with a pitch of 256, pixel (3, 2) is at byte 2
            // * 256 + 3 * 4 = 524. The image itself is packed, which is what Image::at counts on.
            const std::uint8_t* texel = bytes.data() + y * layout.Footprint.RowPitch + x * 4;
            image.pixels.push_back(Rgba{texel[0], texel[1], texel[2], texel[3]});
        }
    }
    return image;
}

void RenderingTest::setViewport(ID3D12GraphicsCommandList* list, UINT width, UINT height)
{
    D3D12_VIEWPORT viewport{0, 0, float(width), float(height), 0, 1};
    // D3D12 always applies the scissor test, and a fresh list starts with an empty rectangle, so
    // nothing would be drawn if only the viewport were set.
    D3D12_RECT scissor{0, 0, LONG(width), LONG(height)};
    list->RSSetViewports(1, &viewport);
    list->RSSetScissorRects(1, &scissor);
}
