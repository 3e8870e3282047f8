// Drawing through root signatures, descriptor tables, static samplers, root constants and
// pipeline states: sampled pixels, the stage interface by semantics, and the HLSL that the
// driver's backend makes of GLSL with SPIRV-Cross.
#include "RenderingFixture.hpp"

#include <cstring>

namespace {

// Clamping matters for the linear case: with wrapping, pixels at the left and right edges would
// blend in the texel from the opposite side and no longer be pure red or blue.
D3D12_SAMPLER_DESC clampedSampler(D3D12_FILTER filter)
{
    return D3D12_SAMPLER_DESC{filter, D3D12_TEXTURE_ADDRESS_MODE_CLAMP, D3D12_TEXTURE_ADDRESS_MODE_CLAMP,
        D3D12_TEXTURE_ADDRESS_MODE_CLAMP, 0, 1, D3D12_COMPARISON_FUNC_NONE, {}, 0, D3D12_FLOAT32_MAX};
}

constexpr Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255}, white{255, 255, 255, 255};

// One shader serves three draws, with the root constant choosing point, linear or comparison
// sampling. Textures, ordinary samplers, the constant and the comparison sampler each use a
// different register space, so the root signature has to match spaces as well as register numbers.
constexpr const char* samplingPixelShader = R"(
Texture2D colors : register(t0, space0);
Texture2D<float> depths : register(t1, space0);
SamplerState nearest : register(s0, space1);
SamplerState smooth : register(s1, space1);
SamplerComparisonState compare : register(s0, space3);
cbuffer Mode : register(b0, space2) { uint mode; };
float4 main(float4 position : SV_Position, float2 uv : TEXCOORD0) : SV_Target
{
    if (mode == 0)
        return colors.Sample(nearest, uv);
    if (mode == 1)
        return colors.Sample(smooth, uv);
    float lit = depths.SampleCmpLevelZero(compare, uv, 0.5);
    return float4(lit, lit, lit, 1);
}
)";

// Draws the same two-texel textures into three targets, one per sampling mode, and checks the
// pixels of each. This covers descriptor tables from both heap kinds, a static sampler and a root
// constant within one root signature.
TEST_F(RenderingTest, TexturesSampleThroughTablesAndAStaticComparisonSampler)
{
    // Two texels of colour (red, blue) and two of depth (0.25, 0.75), side by side.
    const Rgba texels[] = {red, blue};
    const float depthTexels[] = {0.25f, 0.75f};
    ComPointer<ID3D12Resource> colors = createFilledTexture(
        textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 2, 1), texels, 4, D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE);
    ComPointer<ID3D12Resource> depths =
        createFilledTexture(textureDesc(DXGI_FORMAT_R32_TYPELESS, 2, 1, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL),
            depthTexels, 4, D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE);
    ComPointer<ID3D12DescriptorHeap> views = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, 4);
    ComPointer<ID3D12DescriptorHeap> samplers = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER, 2);
    ASSERT_TRUE(colors && depths && views && samplers);
    // Without a description the view takes its format and dimension from the resource, which works
    // because this texture has a typed format.
    device->CreateShaderResourceView(colors.get(), nullptr, cpuSlot(views.get(), 0));
    // The depth texture is typeless, so its view must name a concrete format; R32_FLOAT lets the
    // shader read the stored depths as floats.
    D3D12_SHADER_RESOURCE_VIEW_DESC depthView{
        DXGI_FORMAT_R32_FLOAT, D3D12_SRV_DIMENSION_TEXTURE2D, D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING, {}};
    depthView.Texture2D = {0, 1, 0, 0.0f};
    device->CreateShaderResourceView(depths.get(), &depthView, cpuSlot(views.get(), 1));
    D3D12_SAMPLER_DESC nearest = clampedSampler(D3D12_FILTER_MIN_MAG_MIP_POINT);
    D3D12_SAMPLER_DESC smooth = clampedSampler(D3D12_FILTER_MIN_MAG_MIP_LINEAR);
    // Heap slots 0 and 1 become s0 and s1 of space 1 through the sampler range below, so this
    // order decides which filter each shader mode gets.
    device->CreateSampler(&nearest, cpuSlot(samplers.get(), 0));
    device->CreateSampler(&smooth, cpuSlot(samplers.get(), 1));

    // The fields are type, count, first register, space and offset in the table: t0 and t1 of
    // space 0 come from the first two slots. Samplers live in a heap of their own and cannot share
    // a table with textures, hence a second range and a second parameter.
    D3D12_DESCRIPTOR_RANGE textureRange{D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 2, 0, 0, 0};
    D3D12_DESCRIPTOR_RANGE samplerRange{D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER, 2, 0, 1, 0};
    // Positions in this array are the root indices used while recording: 0 for textures, 1 for
    // samplers and 2 for the mode, a single value at b0 of space 2.
    D3D12_ROOT_PARAMETER parameters[] = {
        tableParameter(&textureRange, 1), tableParameter(&samplerRange, 1), constantsParameter(1, 0, 2)};
    // This sampler is part of the root signature and takes no heap slot. It is bound to s0 of
    // space 3 and is visible to the pixel stage alone. With LESS, the reference 0.5 fails against
    // depth 0.25 and gives 0, and passes against 0.75 and gives 1.
    D3D12_STATIC_SAMPLER_DESC compare{D3D12_FILTER_COMPARISON_MIN_MAG_MIP_POINT, D3D12_TEXTURE_ADDRESS_MODE_CLAMP,
        D3D12_TEXTURE_ADDRESS_MODE_CLAMP, D3D12_TEXTURE_ADDRESS_MODE_CLAMP, 0, 1, D3D12_COMPARISON_FUNC_LESS,
        D3D12_STATIC_BORDER_COLOR_OPAQUE_BLACK, 0, D3D12_FLOAT32_MAX, 0, 3, D3D12_SHADER_VISIBILITY_PIXEL};
    ComPointer<ID3D12RootSignature> root =
        createRootSignature({3, parameters, 1, &compare, D3D12_ROOT_SIGNATURE_FLAG_NONE});
    CompiledShader vertex = compileHlsl(fullScreenVertexShader, "vs_5_1");
    CompiledShader pixel = compileHlsl(samplingPixelShader, "ps_5_1");
    ASSERT_EQ(vertex.result, S_OK) << vertex.errors;
    ASSERT_EQ(pixel.result, S_OK) << pixel.errors;
    D3D12_GRAPHICS_PIPELINE_STATE_DESC desc = pipelineDesc(root.get(), vertex, pixel);
    ComPointer<ID3D12PipelineState> pipeline = createPipeline(desc);
    ASSERT_TRUE(pipeline);

    constexpr UINT size = 8;
    // The last argument is the slot in rtvHeap, which equals the mode drawn into that target.
    ComPointer<ID3D12Resource> targets[3] = {
        createTarget(size, size, 0), createTarget(size, size, 1), createTarget(size, size, 2)};
    execute([&](ID3D12GraphicsCommandList* list) {
        ID3D12DescriptorHeap* heaps[] = {views.get(), samplers.get()};
        // The heaps are bound before the tables that point into them, and the root signature
        // before its arguments, because setting a different signature discards the arguments set
        // earlier.
        list->SetDescriptorHeaps(2, heaps);
        list->SetGraphicsRootSignature(root.get());
        list->SetGraphicsRootDescriptorTable(0, gpuSlot(views.get(), 0));
        list->SetGraphicsRootDescriptorTable(1, gpuSlot(samplers.get(), 0));
        list->SetPipelineState(pipeline.get());
        list->IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
        setViewport(list, size, size);
        // Bindings persist from draw to draw within a list, so just the target and the mode
        // change.
        for (UINT mode = 0; mode < 3; ++mode) {
            D3D12_CPU_DESCRIPTOR_HANDLE target = cpuSlot(rtvHeap.get(), mode);
            list->OMSetRenderTargets(1, &target, FALSE, nullptr);
            // The value is copied into the list during recording, so passing the address of the
            // loop variable is fine although the GPU runs later.
            list->SetGraphicsRoot32BitConstants(2, 1, &mode, 0);
            list->DrawInstanced(4, 1, 0, 0);
        }
    });

    // By now execute has waited for the queue, so the three targets hold their final pixels.
    Image nearestImage = readTarget(targets[0].get());
    Image smoothImage = readTarget(targets[1].get());
    Image compared = readTarget(targets[2].get());
    for (UINT y = 0; y < size; ++y) {
        for (UINT x = 0; x < size; ++x) {
            // Pixel centres decide the split: x = 3 samples at 3.5 / 8 = 0.4375, in the first
            // texel, and x = 4 at 0.5625, in the second.
            EXPECT_EQ(nearestImage.at(x, y), x < size / 2 ? red : blue) << x << ", " << y;
            // The comparison passes where 0.5 is less than the texel: the right half.
            EXPECT_EQ(compared.at(x, y), x < size / 2 ? black : white) << x << ", " << y;
        }
    }
    // Linear filtering between the two texel centres: the pixel at x = 3 is 3/8 of the way.
    EXPECT_EQ(smoothImage.at(0, 4), red);
    // Here u is 7.5 / 8 = 0.9375, or 1.375 texels past the first centre. That lies beyond the last
    // centre, so clamping leaves pure blue.
    EXPECT_EQ(smoothImage.at(7, 4), blue);
    // At x = 3 the position is 0.4375 * 2 - 0.5 = 0.375, giving red 255 * 0.625 = 159 and blue 255
    // * 0.375 = 96. The tolerance allows for the limited precision of hardware filter weights.
    EXPECT_TRUE(near(smoothImage.at(3, 4), Rgba{159, 0, 96, 255}, 2)) << smoothImage.at(3, 4);
    EXPECT_TRUE(near(smoothImage.at(4, 4), Rgba{96, 0, 159, 255}, 2)) << smoothImage.at(4, 4);
}

// Adds one written texture to two table entries that are never filled. The output can stay red
// only if those entries contribute nothing, so the test needs no separate draw for each kind of
// missing view.
TEST_F(RenderingTest, SlotsOfATableNeverWrittenReadAsZeros)
{
    // Of the table's texture, texture and constant buffer only the first slot holds a view
    // (registers numbered as the driver's banks number them: one number per element).
    constexpr const char* pixelSource = R"(
Texture2D written : register(t0, space0);
Texture2D missing : register(t1, space0);
cbuffer Missing : register(b2, space0) { float4 added; };
float4 main(float4 position : SV_Position) : SV_Target
{
    return written.Load(int3(0, 0, 0)) + missing.Load(int3(0, 0, 0)) + added;
}
)";
    const Rgba texel = red;
    ComPointer<ID3D12Resource> texture = createFilledTexture(
        textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 1, 1), &texel, 4, D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE);
    ComPointer<ID3D12DescriptorHeap> views = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, 3);
    ASSERT_TRUE(texture && views);
    // Slots 1 and 2 are left untouched on purpose: they are what the shader reads as the missing
    // texture and the missing constant buffer.
    device->CreateShaderResourceView(texture.get(), nullptr, cpuSlot(views.get(), 0));
    // The constant buffer sits at b2 and table offset 2, continuing after the two textures at 0
    // and 1. The register must agree with the one in the shader source.
    const D3D12_DESCRIPTOR_RANGE ranges[] = {
        {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 2, 0, 0, 0}, {D3D12_DESCRIPTOR_RANGE_TYPE_CBV, 1, 2, 0, 2}};
    D3D12_ROOT_PARAMETER parameter = tableParameter(ranges, 2);
    ComPointer<ID3D12RootSignature> root =
        createRootSignature({1, &parameter, 0, nullptr, D3D12_ROOT_SIGNATURE_FLAG_NONE});
    CompiledShader vertex = compileHlsl(fullScreenVertexShader, "vs_5_1");
    CompiledShader pixel = compileHlsl(pixelSource, "ps_5_1");
    ASSERT_EQ(vertex.result, S_OK) << vertex.errors;
    ASSERT_EQ(pixel.result, S_OK) << pixel.errors;
    ComPointer<ID3D12PipelineState> pipeline = createPipeline(pipelineDesc(root.get(), vertex, pixel));
    ASSERT_TRUE(pipeline);
    ComPointer<ID3D12Resource> target = createTarget(4, 4, 0);
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_CPU_DESCRIPTOR_HANDLE view = cpuSlot(rtvHeap.get(), 0);
        list->OMSetRenderTargets(1, &view, FALSE, nullptr);
        // One heap is enough, as the shader uses Load, which needs no sampler.
        ID3D12DescriptorHeap* heaps[] = {views.get()};
        list->SetDescriptorHeaps(1, heaps);
        list->SetGraphicsRootSignature(root.get());
        list->SetGraphicsRootDescriptorTable(0, gpuSlot(views.get(), 0));
        list->SetPipelineState(pipeline.get());
        list->IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
        setViewport(list, 4, 4);
        list->DrawInstanced(4, 1, 0, 0);
    });
    // The sum is red plus zero plus zero, so every pixel must match exactly, without a tolerance.
    for (const Rgba& pixel : readTarget(target.get()).pixels)
        EXPECT_EQ(pixel, red);
}

// Each vertex output carries its own colour: red in TEXCOORD0, the expected mix in TEXCOORD1 and
// blue in TEXCOORD2. Linking the stages by declaration order instead of by semantic would
// therefore put a visibly wrong colour in the target.
TEST_F(RenderingTest, PixelShaderGetsTheCoordinateItDeclaresWhateverTheOrderOfTheOthers)
{
    // The vertex stage declares its outputs out of order; the pixel stage reads only TEXCOORD1.
    constexpr const char* vertexSource = R"(
struct Output
{
    float4 third : TEXCOORD2;
    float4 position : SV_Position;
    float4 first : TEXCOORD0;
    float4 second : TEXCOORD1;
};
Output main(uint id : SV_VertexID)
{
    float2 uv = float2(id & 1, id >> 1);
    Output output;
    output.position = float4(uv.x * 2 - 1, 1 - uv.y * 2, 0, 1);
    output.first = float4(1, 0, 0, 1);
    output.second = float4(0.2, 0.4, 0.6, 1);
    output.third = float4(0, 0, 1, 1);
    return output;
}
)";
    constexpr const char* pixelSource = "float4 main(float4 second : TEXCOORD1) : SV_Target { return second; }";
    CompiledShader vertex = compileHlsl(vertexSource, "vs_5_1");
    CompiledShader pixel = compileHlsl(pixelSource, "ps_5_1");
    ASSERT_EQ(vertex.result, S_OK) << vertex.errors;
    ASSERT_EQ(pixel.result, S_OK) << pixel.errors;
    // The shaders use no resources, and the vertices come from SV_VertexID, so the signature needs
    // neither parameters nor the input layout flag.
    ComPointer<ID3D12RootSignature> root =
        createRootSignature({0, nullptr, 0, nullptr, D3D12_ROOT_SIGNATURE_FLAG_NONE});
    ComPointer<ID3D12PipelineState> pipeline = createPipeline(pipelineDesc(root.get(), vertex, pixel));
    ASSERT_TRUE(pipeline);
    ComPointer<ID3D12Resource> target = createTarget(4, 4, 0);
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_CPU_DESCRIPTOR_HANDLE view = cpuSlot(rtvHeap.get(), 0);
        list->OMSetRenderTargets(1, &view, FALSE, nullptr);
        list->SetGraphicsRootSignature(root.get());
        list->SetPipelineState(pipeline.get());
        list->IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
        setViewport(list, 4, 4);
        // Vertex ids 0 to 3 give the corners (-1, 1), (1, 1), (-1, -1) and (1, -1), a strip
        // covering the whole target, so no clear is needed first.
        list->DrawInstanced(4, 1, 0, 0);
    });
    Image image = readTarget(target.get());
    // The colour is the same at all four vertices, so interpolation leaves it unchanged: 0.2, 0.4
    // and 0.6 times 255 are 51, 102 and 153.
    for (const Rgba& pixel : image.pixels)
        EXPECT_TRUE(near(pixel, Rgba{51, 102, 153, 255}, 1)) << pixel;
}

// Takes GLSL through SPIRV-Cross to HLSL and draws with it, checking that the uniform block, push
// constants and vertex input all arrive where the translated shaders look for them.
TEST_F(RenderingTest, SpirvCrossShadersDrawWithTheirUniformMatrixVerticesAndRootConstants)
{
    // The camera moves the square (-1..1) to (0..1) in x and y: the top right quarter of the
    // target. A matrix read in the wrong order would move it elsewhere.
    constexpr const char* vertexGlsl = R"(#version 450
layout(set = 0, binding = 0) uniform Camera { mat4 transform; } camera;
layout(push_constant) uniform Object { vec4 color; } object;
layout(location = 0) in vec2 position;
layout(location = 0) out vec4 color;
void main()
{
    gl_Position = camera.transform * vec4(position, 0.0, 1.0);
    color = object.color;
}
)";
    constexpr const char* fragmentGlsl = R"(#version 450
layout(location = 0) in vec4 color;
layout(location = 0) out vec4 target;
void main() { target = color; }
)";
    CompiledShader vertex = compileHlsl(hlslFromGlsl(vertexGlsl, GlslStage::Vertex, 1, 16), "vs_5_1");
    CompiledShader pixel = compileHlsl(hlslFromGlsl(fragmentGlsl, GlslStage::Fragment), "ps_5_1");
    ASSERT_EQ(vertex.result, S_OK) << vertex.errors;
    ASSERT_EQ(pixel.result, S_OK) << pixel.errors;

    D3D12_DESCRIPTOR_RANGE cameraRange{D3D12_DESCRIPTOR_RANGE_TYPE_CBV, 1, 0, 0, 0};
    // The camera block, set 0 binding 0, is b0 of space 0. The push constants become root
    // constants at b0 of space 1, which keeps the two apart; four values hold the vec4 colour.
    D3D12_ROOT_PARAMETER parameters[] = {tableParameter(&cameraRange, 1), constantsParameter(4, 0, 1)};
    // Unlike the other tests, this one reads a vertex buffer, and a pipeline with an input layout
    // needs this flag.
    ComPointer<ID3D12RootSignature> root =
        createRootSignature({2, parameters, 0, nullptr, D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT});
    // SPIRV-Cross names vertex inputs TEXCOORD followed by their location, so location 0 is
    // matched by this name and index 0.
    D3D12_INPUT_ELEMENT_DESC element{
        "TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D12_INPUT_CLASSIFICATION_PER_VERTEX_DATA, 0};
    D3D12_GRAPHICS_PIPELINE_STATE_DESC desc = pipelineDesc(root.get(), vertex, pixel);
    // The layout points at the local element, which must stay alive until the pipeline is created.
    desc.InputLayout = {&element, 1};
    ComPointer<ID3D12PipelineState> pipeline = createPipeline(desc);
    ASSERT_TRUE(pipeline);

    // Column-major, as GLSL lays matrices out: x' = x / 2 + 1/2, y' = y / 2 + 1/2.
    float camera[64] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0.5f, 0.5f, 0, 1};
    // Strip order: bottom left, bottom right, top left, top right. The camera takes (-1, -1) to
    // (0, 0) and (1, 1) to (1, 1).
    const float square[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    ComPointer<ID3D12Resource> cameraBuffer = uploadBuffer(camera, sizeof camera);
    ComPointer<ID3D12Resource> vertices = uploadBuffer(square, sizeof square);
    ComPointer<ID3D12DescriptorHeap> views = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, 1);
    // A constant buffer view must cover a multiple of 256 bytes. That is why the camera array has
    // 64 floats although the matrix fills just 16.
    D3D12_CONSTANT_BUFFER_VIEW_DESC cameraView{cameraBuffer->GetGPUVirtualAddress(), 256};
    device->CreateConstantBufferView(&cameraView, cpuSlot(views.get(), 0));

    constexpr UINT size = 8;
    ComPointer<ID3D12Resource> target = createTarget(size, size, 0);
    const float color[4] = {0.2f, 0.6f, 1.0f, 1.0f};
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_CPU_DESCRIPTOR_HANDLE view = cpuSlot(rtvHeap.get(), 0);
        const float clear[4] = {0, 0, 0, 1};
        // The square covers a quarter of the target, so the rest needs a known colour for the
        // black pixels checked below.
        list->ClearRenderTargetView(view, clear, 0, nullptr);
        list->OMSetRenderTargets(1, &view, FALSE, nullptr);
        ID3D12DescriptorHeap* heaps[] = {views.get()};
        list->SetDescriptorHeaps(1, heaps);
        list->SetGraphicsRootSignature(root.get());
        list->SetGraphicsRootDescriptorTable(0, gpuSlot(views.get(), 0));
        list->SetGraphicsRoot32BitConstants(1, 4, color, 0);
        list->SetPipelineState(pipeline.get());
        list->IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
        // The stride of 8 bytes is one pair of floats, so the 32 bytes hold the four vertices
        // drawn.
        D3D12_VERTEX_BUFFER_VIEW buffer{vertices->GetGPUVirtualAddress(), sizeof square, 8};
        list->IASetVertexBuffers(0, 1, &buffer);
        setViewport(list, size, size);
        list->DrawInstanced(4, 1, 0, 0);
    });
    Image image = readTarget(target.get());
    for (UINT y = 0; y < size; ++y) {
        for (UINT x = 0; x < size; ++x) {
            // Clip space y points up while image rows count down, so y from 0 to 1 lands in rows 0
            // to 3, and x from 0 to 1 in columns 4 to 7. The colour is 0.2, 0.6 and 1.0 times 255.
            Rgba expected = x >= size / 2 && y < size / 2 ? Rgba{51, 153, 255, 255} : black;
            EXPECT_TRUE(near(image.at(x, y), expected, 1)) << x << ", " << y << ": " << image.at(x, y);
        }
    }
}

} // namespace
