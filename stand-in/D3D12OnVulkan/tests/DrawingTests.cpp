// Drawing as the driver's backend draws: cleared targets with triangles culled by their winding,
// depth tests, multisampled targets resolved, and bundles run twice. Expected pixels come from
// the triangles' edge functions at the pixel centres (the triangles keep off the centres).
#include "RenderingFixture.hpp"

#include <cmath>

namespace {

// Draws triangles given in pixel coordinates, reads the target back and compares every pixel with
// a value worked out on the CPU. Points pass through vertexAt into a vertex buffer, and the vertex
// shader hands them on unchanged; the edge functions decide the expected pixels for slanted
// triangles, plain coordinate ranges for the rectangles. Each test adjusts a pipeline description,
// creates its targets in numbered descriptor slots, records its commands in a callback given to
// execute, and only then reads back. The root signature, the shaders and the input element belong
// to the fixture and serve all the tests.
constexpr UINT size = 64;
constexpr Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

// A point on the target, in pixels from the top left.
struct Point {
    float x, y;
};

struct Vertex {
    float x, y, z;
};

// Maps pixels to clip space for a viewport of size by size: x runs from -1 to 1, and y is flipped
// because it points up there. The point (16, 16) becomes (-0.5, 0.5). The shader sets w to 1, so
// no division changes the result.
Vertex vertexAt(Point point, float depth)
{
    return {point.x / (size / 2.0f) - 1, 1 - point.y / (size / 2.0f), depth};
}

// Cross product of the edge a to b with the vector from a to the point. Its sign tells the side of
// the line the point is on, and it is zero on the line itself.
double edge(Point a, Point b, double x, double y)
{
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// A point is inside when all three edge values have the same sign. Both signs are accepted, so the
// answer does not depend on the winding, and culling has to be judged by the caller.
bool inside(const Point (&triangle)[3], UINT x, UINT y)
{
    double cx = x + 0.5, cy = y + 0.5;
    double e0 = edge(triangle[0], triangle[1], cx, cy), e1 = edge(triangle[1], triangle[2], cx, cy),
           e2 = edge(triangle[2], triangle[0], cx, cy);
    // A centre on an edge would be decided by the fill rule or by rounding, which this function
    // does not model. The check uses the whole line through each edge, so it can also fail for a
    // pixel outside the triangle.
    EXPECT_GT(std::min({std::abs(e0), std::abs(e1), std::abs(e2)}), 1e-3) << "a pixel centre lies on an edge";
    return (e0 > 0 && e1 > 0 && e2 > 0) || (e0 < 0 && e1 < 0 && e2 < 0);
}

constexpr const char* positionShader = R"(
float4 main(float3 position : TEXCOORD0) : SV_Position { return float4(position, 1); }
)";
// The float4 at b0 takes the four root constants that SetUp declares and setColor fills.
constexpr const char* colorShader = R"(
cbuffer Color : register(b0, space0) { float4 color; };
float4 main() : SV_Target { return color; }
)";

class DrawingTest : public RenderingTest {
protected:
    void SetUp() override
    {
        RenderingTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it must be
        // checked here before the device is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        D3D12_ROOT_PARAMETER parameter = constantsParameter(4, 0, 0);
        // The flag is required because the pipelines read their vertices through an input layout.
        root = createRootSignature(
            {1, &parameter, 0, nullptr, D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT});
        vertexShader = compileHlsl(positionShader, "vs_5_1");
        pixelShader = compileHlsl(colorShader, "ps_5_1");
        ASSERT_EQ(vertexShader.result, S_OK) << vertexShader.errors;
        ASSERT_EQ(pixelShader.result, S_OK) << pixelShader.errors;
    }

    // The description points into the fixture, at element and at the root signature, without
    // owning either, so it must not outlive the test.
    D3D12_GRAPHICS_PIPELINE_STATE_DESC pipelineDesc()
    {
        D3D12_GRAPHICS_PIPELINE_STATE_DESC desc = RenderingTest::pipelineDesc(root.get(), vertexShader, pixelShader);
        desc.InputLayout = {&element, 1};
        return desc;
    }

    // A vertex buffer of the triangles, each at its depth.
    ComPointer<ID3D12Resource> triangles(std::initializer_list<std::pair<const Point (*)[3], float>> list)
    {
        // Triangles are stored one after another in list order, so triangle n starts at vertex 3n
        // and a draw can pick it by its start vertex.
        std::vector<Vertex> vertices;
        for (auto [triangle, depth] : list) {
            for (const Point& point : *triangle)
                vertices.push_back(vertexAt(point, depth));
        }
        return uploadBuffer(vertices.data(), vertices.size() * sizeof(Vertex));
    }

    // Sets what a draw needs apart from the colour, the render targets and the bundle case. Call
    // it before setColor, since root constants need a root signature on the list.
    void bind(ID3D12GraphicsCommandList* list, ID3D12PipelineState* pipeline, ID3D12Resource* vertices)
    {
        list->SetGraphicsRootSignature(root.get());
        list->SetPipelineState(pipeline);
        list->IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
        D3D12_VERTEX_BUFFER_VIEW view{
            vertices->GetGPUVirtualAddress(), static_cast<UINT>(vertices->GetDesc().Width), sizeof(Vertex)};
        list->IASetVertexBuffers(0, 1, &view);
        setViewport(list, size, size);
    }

    // Each draw uses the constants recorded before it, so the colour can change between two draws
    // in one list.
    void setColor(ID3D12GraphicsCommandList* list, const float (&color)[4])
    {
        list->SetGraphicsRoot32BitConstants(0, 4, color, 0);
    }

    ComPointer<ID3D12RootSignature> root;
    CompiledShader vertexShader, pixelShader;
    // Must match both Vertex, three floats from offset 0, and the TEXCOORD0 input of the vertex
    // shader.
    D3D12_INPUT_ELEMENT_DESC element{
        "TEXCOORD", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D12_INPUT_CLASSIFICATION_PER_VERTEX_DATA, 0};
};

constexpr float redColor[4] = {1, 0, 0, 1};
constexpr float blueColor[4] = {0, 0, 1, 1};
constexpr float blackColor[4] = {0, 0, 0, 1};

// Counter-clockwise on the target (y runs down), and the same points clockwise.
constexpr Point counterClockwise[3] = {{4.3f, 60.1f}, {59.7f, 55.2f}, {20.4f, 3.9f}};
// The sign of edge shows the winding. From the first two points to the third, counterClockwise
// gives 55.4 * -56.2 + 4.9 * 16.1, about -3035; swapping the last two points here makes it
// positive.
constexpr Point clockwise[3] = {{4.3f, 60.1f}, {20.4f, 3.9f}, {59.7f, 55.2f}};

TEST_F(DrawingTest, TrianglesOnAClearedTargetAreCulledByTheirWinding)
{
    // A row is drawn unless the triangle's facing is the one culled. In the second row
    // counter-clockwise is the front, so the clockwise triangle is a back face, back faces are
    // culled, and the target must stay blue everywhere.
    struct Case {
        const char* name;
        D3D12_CULL_MODE cull;
        BOOL frontCounterClockwise;
        const Point (*triangle)[3];
        bool drawn;
    } cases[] = {
        {"back faces culled, front counter-clockwise", D3D12_CULL_MODE_BACK, TRUE, &counterClockwise, true},
        {"clockwise back face culled", D3D12_CULL_MODE_BACK, TRUE, &clockwise, false},
        {"front faces culled, front clockwise", D3D12_CULL_MODE_FRONT, FALSE, &clockwise, false},
        {"front faces culled, a back face drawn", D3D12_CULL_MODE_FRONT, FALSE, &counterClockwise, true},
        {"no culling", D3D12_CULL_MODE_NONE, TRUE, &clockwise, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        D3D12_GRAPHICS_PIPELINE_STATE_DESC desc = pipelineDesc();
        desc.RasterizerState.CullMode = c.cull;
        desc.RasterizerState.FrontCounterClockwise = c.frontCounterClockwise;
        ComPointer<ID3D12PipelineState> pipeline = createPipeline(desc);
        ComPointer<ID3D12Resource> vertices = triangles({{c.triangle, 0.5f}});
        ComPointer<ID3D12Resource> target = createTarget(size, size, 0);
        ASSERT_TRUE(pipeline && target);
        execute([&](ID3D12GraphicsCommandList* list) {
            D3D12_CPU_DESCRIPTOR_HANDLE view = cpuSlot(rtvHeap.get(), 0);
            list->ClearRenderTargetView(view, blueColor, 0, nullptr);
            list->OMSetRenderTargets(1, &view, FALSE, nullptr);
            bind(list, pipeline.get(), vertices.get());
            setColor(list, redColor);
            list->DrawInstanced(3, 1, 0, 0);
        });
        Image image = readTarget(target.get());
        // ASSERT stops at the first wrong pixel, so a broken draw does not report up to 4096 of
        // them.
        for (UINT y = 0; y < size; ++y) {
            for (UINT x = 0; x < size; ++x)
                ASSERT_EQ(image.at(x, y), c.drawn && inside(*c.triangle, x, y) ? red : blue) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, ANearerTriangleHidesPartOfAFartherOneDrawnAfterIt)
{
    // These points run clockwise while the farther triangle runs counter-clockwise, and both must
    // appear, so the pipeline used here must cull neither side.
    constexpr Point nearer[3] = {{30.2f, 10.3f}, {62.1f, 40.6f}, {12.7f, 50.4f}};
    D3D12_GRAPHICS_PIPELINE_STATE_DESC desc = pipelineDesc();
    desc.DepthStencilState.DepthEnable = TRUE;
    desc.DepthStencilState.DepthWriteMask = D3D12_DEPTH_WRITE_MASK_ALL;
    // The nearer triangle passes with 0.25 < 1.0 and writes its depth; the farther one then fails
    // where they overlap, as 0.5 < 0.25 is false. Without the depth write, the later red would
    // cover the blue.
    desc.DepthStencilState.DepthFunc = D3D12_COMPARISON_FUNC_LESS;
    // Has to agree with the format of the depth view bound at draw time.
    desc.DSVFormat = DXGI_FORMAT_D32_FLOAT;
    ComPointer<ID3D12PipelineState> pipeline = createPipeline(desc);
    ComPointer<ID3D12Resource> vertices = triangles({{&nearer, 0.25f}, {&counterClockwise, 0.5f}});
    ComPointer<ID3D12Resource> target = createTarget(size, size, 0);
    ComPointer<ID3D12Resource> depth = createDepthBuffer(size, size, 0);
    ASSERT_TRUE(pipeline && target && depth);
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_CPU_DESCRIPTOR_HANDLE view = cpuSlot(rtvHeap.get(), 0);
        D3D12_CPU_DESCRIPTOR_HANDLE depthView = cpuSlot(dsvHeap.get(), 0);
        list->OMSetRenderTargets(1, &view, FALSE, &depthView);
        list->ClearRenderTargetView(view, blackColor, 0, nullptr);
        list->ClearDepthStencilView(depthView, D3D12_CLEAR_FLAG_DEPTH, 1.0f, 0, 0, nullptr);
        bind(list, pipeline.get(), vertices.get());
        setColor(list, blueColor);
        list->DrawInstanced(3, 1, 0, 0);
        setColor(list, redColor);
        // Start vertex 3 selects the second triangle in the buffer, the farther one.
        list->DrawInstanced(3, 1, 3, 0);
    });
    Image image = readTarget(target.get());
    for (UINT y = 0; y < size; ++y) {
        for (UINT x = 0; x < size; ++x) {
            // The nearer triangle is asked first, because it wins wherever the two overlap.
            Rgba expected = inside(nearer, x, y) ? blue : inside(counterClockwise, x, y) ? red : black;
            ASSERT_EQ(image.at(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, AResolvedMultisampledTargetAveragesTheSamplesOfEdgePixels)
{
    // A rectangle whose right edge lies a quarter into column 32: of the four standard sample
    // positions there, one is covered.
    constexpr Point upper[3] = {{0, 0}, {32.25f, 0}, {0, 64}};
    constexpr Point lower[3] = {{32.25f, 0}, {32.25f, 64}, {0, 64}};
    D3D12_GRAPHICS_PIPELINE_STATE_DESC desc = pipelineDesc();
    // The sample count must equal that of the target created below with 4 samples.
    desc.SampleDesc = {4, 0};
    desc.RasterizerState.MultisampleEnable = TRUE;
    ComPointer<ID3D12PipelineState> pipeline = createPipeline(desc);
    ComPointer<ID3D12Resource> vertices = triangles({{&upper, 0.5f}, {&lower, 0.5f}});
    ComPointer<ID3D12Resource> multisampled = createTarget(size, size, 0, DXGI_FORMAT_R8G8B8A8_UNORM, 4);
    ComPointer<ID3D12Resource> resolved = createTarget(size, size, 1);
    ASSERT_TRUE(pipeline && multisampled && resolved);
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_CPU_DESCRIPTOR_HANDLE view = cpuSlot(rtvHeap.get(), 0);
        list->ClearRenderTargetView(view, blackColor, 0, nullptr);
        list->OMSetRenderTargets(1, &view, FALSE, nullptr);
        bind(list, pipeline.get(), vertices.get());
        setColor(list, redColor);
        list->DrawInstanced(6, 1, 0, 0);
        D3D12_RESOURCE_BARRIER before[] = {
            transition(multisampled.get(), D3D12_RESOURCE_STATE_RENDER_TARGET, D3D12_RESOURCE_STATE_RESOLVE_SOURCE),
            transition(resolved.get(), D3D12_RESOURCE_STATE_RENDER_TARGET, D3D12_RESOURCE_STATE_RESOLVE_DEST)};
        // A resolve needs its source and destination in these two states, so the barriers go
        // between the draw and the resolve.
        list->ResourceBarrier(2, before);
        list->ResolveSubresource(resolved.get(), 0, multisampled.get(), 0, DXGI_FORMAT_R8G8B8A8_UNORM);
        D3D12_RESOURCE_BARRIER after[] = {
            transition(multisampled.get(), D3D12_RESOURCE_STATE_RESOLVE_SOURCE, D3D12_RESOURCE_STATE_RENDER_TARGET),
            transition(resolved.get(), D3D12_RESOURCE_STATE_RESOLVE_DEST, D3D12_RESOURCE_STATE_RENDER_TARGET)};
        // Both targets return to RENDER_TARGET, so the resolved one reaches readTarget in the
        // state it had before the resolve.
        list->ResourceBarrier(2, after);
    });
    Image image = readTarget(resolved.get());
    for (UINT y = 0; y < size; ++y) {
        for (UINT x = 0; x < size; ++x) {
            // In column 32 the standard samples lie at 0.125, 0.375, 0.625 and 0.875 across the
            // pixel, and the edge at 0.25 covers only the first. The average is 255 / 4 = 63.75,
            // hence 64 with a tolerance of 1. Alpha stays 255 because the clear and the draw both
            // write 1.
            Rgba expected = x < 32 ? red : x == 32 ? Rgba{64, 0, 0, 255} : black;
            ASSERT_TRUE(near(image.at(x, y), expected, 1)) << x << ", " << y << ": " << image.at(x, y);
        }
    }
}

TEST_F(DrawingTest, ScissorRectanglesKeepDrawsInside)
{
    constexpr Point upper[3] = {{0, 0}, {64, 0}, {0, 64}};
    constexpr Point lower[3] = {{64, 0}, {64, 64}, {0, 64}};
    ComPointer<ID3D12PipelineState> pipeline = createPipeline(pipelineDesc());
    ComPointer<ID3D12Resource> vertices = triangles({{&upper, 0.5f}, {&lower, 0.5f}});
    ComPointer<ID3D12Resource> target = createTarget(size, size, 0);
    ASSERT_TRUE(pipeline && target);
    // Left, top, right, bottom, with right and bottom exclusive: columns 8 to 39 and rows 16 to 23
    // are drawn.
    const D3D12_RECT scissor{8, 16, 40, 24};
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_CPU_DESCRIPTOR_HANDLE view = cpuSlot(rtvHeap.get(), 0);
        list->ClearRenderTargetView(view, blueColor, 0, nullptr);
        list->OMSetRenderTargets(1, &view, FALSE, nullptr);
        bind(list, pipeline.get(), vertices.get());
        // Comes after bind so that this rectangle is the last one set before the draw.
        list->RSSetScissorRects(1, &scissor);
        setColor(list, redColor);
        list->DrawInstanced(6, 1, 0, 0);
    });
    Image image = readTarget(target.get());
    for (UINT y = 0; y < size; ++y) {
        for (UINT x = 0; x < size; ++x) {
            const bool inside = x >= 8 && x < 40 && y >= 16 && y < 24;
            ASSERT_EQ(image.at(x, y), inside ? red : blue) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, ClearsOfRectanglesKeepTheRestOfTheTargets)
{
    // Rectangles clip to the target; one target is bound, the other is not.
    ComPointer<ID3D12Resource> bound = createTarget(size, size, 0);
    ComPointer<ID3D12Resource> unbound = createTarget(size, size, 1);
    ASSERT_TRUE(bound && unbound);
    // The second rectangle reaches past the target and is cut to columns 56 to 63 and rows 40 to
    // 63.
    const D3D12_RECT rects[] = {{8, 8, 24, 24}, {56, 40, 80, 200}};
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_CPU_DESCRIPTOR_HANDLE first = cpuSlot(rtvHeap.get(), 0), second = cpuSlot(rtvHeap.get(), 1);
        list->OMSetRenderTargets(1, &first, FALSE, nullptr);
        list->ClearRenderTargetView(first, blueColor, 0, nullptr);
        list->ClearRenderTargetView(first, redColor, 2, rects);
        list->ClearRenderTargetView(second, blackColor, 0, nullptr);
        // The count of 1 uses only the first rectangle, so the second target must stay black where
        // the first one has its second red area.
        list->ClearRenderTargetView(second, blueColor, 1, rects);
    });
    Image image = readTarget(bound.get()), other = readTarget(unbound.get());
    for (UINT y = 0; y < size; ++y) {
        for (UINT x = 0; x < size; ++x) {
            bool inFirst = x >= 8 && x < 24 && y >= 8 && y < 24;
            // No upper bounds are needed, since x and y already stop at the target's edge.
            bool inSecond = x >= 56 && y >= 40;
            ASSERT_EQ(image.at(x, y), inFirst || inSecond ? red : blue) << x << ", " << y;
            ASSERT_EQ(other.at(x, y), inFirst ? blue : black) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, ABundleExecutedTwiceDrawsTwice)
{
    // The bundle adds a quarter of red over the whole target and takes its colour from the root
    // constants the list set before it.
    constexpr Point upper[3] = {{0, 0}, {64, 0}, {0, 64}};
    // The shared diagonal runs through pixel centres, those with x + y = 63. The fill rule gives
    // each of them to just one triangle; with additive blending a pixel drawn by both would come
    // out too bright.
    constexpr Point lower[3] = {{64, 0}, {64, 64}, {0, 64}};
    D3D12_GRAPHICS_PIPELINE_STATE_DESC desc = pipelineDesc();
    D3D12_RENDER_TARGET_BLEND_DESC& blend = desc.BlendState.RenderTarget[0];
    blend.BlendEnable = TRUE;
    // With both factors at one, source and destination count in full, so every draw adds to what
    // is there and a second run of the bundle can be seen.
    blend.SrcBlend = blend.DestBlend = blend.SrcBlendAlpha = blend.DestBlendAlpha = D3D12_BLEND_ONE;
    ComPointer<ID3D12PipelineState> pipeline = createPipeline(desc);
    ComPointer<ID3D12Resource> vertices = triangles({{&upper, 0.5f}, {&lower, 0.5f}});
    ComPointer<ID3D12Resource> target = createTarget(size, size, 0);
    ASSERT_TRUE(pipeline && target);

    ComPointer<ID3D12CommandAllocator> bundleAllocator;
    ASSERT_EQ(
        device->CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_BUNDLE, IID_PPV_ARGS(bundleAllocator.put())), S_OK);
    ComPointer<ID3D12GraphicsCommandList> bundle;
    // The pipeline is passed as the bundle's initial state because a bundle does not inherit it
    // from the calling list; the same holds for the topology set below.
    ASSERT_EQ(device->CreateCommandList(
                  0, D3D12_COMMAND_LIST_TYPE_BUNDLE, bundleAllocator.get(), pipeline.get(), IID_PPV_ARGS(bundle.put())),
        S_OK);
    // This must be the root signature the list has set. Only then do the list's root constants
    // remain valid inside the bundle.
    bundle->SetGraphicsRootSignature(root.get());
    bundle->IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    D3D12_VERTEX_BUFFER_VIEW view{vertices->GetGPUVirtualAddress(), 6 * sizeof(Vertex), sizeof(Vertex)};
    bundle->IASetVertexBuffers(0, 1, &view);
    bundle->DrawInstanced(6, 1, 0, 0);
    ASSERT_EQ(bundle->Close(), S_OK);

    // Alpha is 0 so that adding it twice leaves the cleared alpha of 1 unchanged.
    const float quarterRed[4] = {0.25f, 0, 0, 0};
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_CPU_DESCRIPTOR_HANDLE target = cpuSlot(rtvHeap.get(), 0);
        list->ClearRenderTargetView(target, blackColor, 0, nullptr);
        list->OMSetRenderTargets(1, &target, FALSE, nullptr);
        // Viewport and render targets are set on the list, as a bundle may not set them itself but
        // inherits them.
        setViewport(list, size, size);
        list->SetGraphicsRootSignature(root.get());
        list->SetGraphicsRoot32BitConstants(0, 4, quarterRed, 0);
        list->ExecuteBundle(bundle.get());
        list->ExecuteBundle(bundle.get());
    });
    Image image = readTarget(target.get());
    // Each run adds 0.25 * 255, about 64, so two runs give 128; a single run would leave 64 and
    // fail despite the tolerance of 1.
    for (const Rgba& pixel : image.pixels)
        ASSERT_TRUE(near(pixel, Rgba{128, 0, 0, 255}, 1)) << pixel;
}

} // namespace
