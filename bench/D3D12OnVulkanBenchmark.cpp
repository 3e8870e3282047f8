// What a frame of 10 000 draws costs the Direct3D 12 stand-in: recording them (a table, root
// constants and a draw each), and translating and running them on the queue.
#include "D3D12OnVulkan/D3DCompiler.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// Serves as the loop count in record() and as the items per iteration in both benchmarks, so the
// reported item rate is draws per second.
constexpr UINT drawsPerFrame = 10000;
// Sizes the view heap and is the modulus that picks a table in record(), which keeps every table
// inside the heap.
constexpr UINT materialCount = 16;

// Needs no vertex buffer: ids 0 to 3 give the corners (0, 0), (0.1, 0), (0, 0.1) and (0.1, 0.1),
// moved by offset. The cbuffer holds 4 + 4 + 8 = 16 floats, which must match the count, register
// and space of the root constants in open().
constexpr const char* vertexShader = R"(
cbuffer Object : register(b0, space1) { float4 offset; float4 color; float4x2 unused; };
struct Output { float4 position : SV_Position; float4 color : TEXCOORD0; };
Output main(uint id : SV_VertexID)
{
    Output output;
    output.position = float4(float(id & 1) * 0.1 + offset.x, float(id >> 1) * 0.1 + offset.y, 0, 1);
    output.color = color;
    return output;
}
)";
// The null views read as zeros, so the output equals the interpolated color, yet the shader still
// uses the table and makes its binding necessary.
constexpr const char* pixelShader = R"(
Texture2D material : register(t0, space0);
float4 main(float4 position : SV_Position, float4 color : TEXCOORD0) : SV_Target
{
    return color + material.Load(int3(0, 0, 0));
}
)";

// One device with a pipeline, a root signature of a table and 16 constants, and a list.
struct Scene {
    ComPointer<ID3D12Device> device;
    ComPointer<ID3D12CommandQueue> queue;
    ComPointer<ID3D12Fence> fence;
    // Last value signalled on the fence. The fence starts at 0 and execute() increments before
    // signalling, so the first wait is for 1.
    UINT64 fenceValue = 0;
    HANDLE event = nullptr;
    ComPointer<ID3D12RootSignature> root;
    ComPointer<ID3D12PipelineState> pipeline;
    ComPointer<ID3D12DescriptorHeap> views, targets;
    ComPointer<ID3D12Resource> target;
    ComPointer<ID3D12CommandAllocator> allocator;
    ComPointer<ID3D12GraphicsCommandList> list;
    // Filled when open() returns false; the benchmarks pass it on as the reason for skipping.
    std::string problem;

    bool open();
    void record();
    void execute();
    // The event is a raw handle that no ComPointer releases. It is still null when open() stops at
    // device creation.
    ~Scene()
    {
        if (event)
            CloseHandle(event);
    }
};

// Failure is reported through problem, with the compiler's own message if it gave one. If both
// shaders fail, the pixel shader's message replaces the vertex shader's.
ComPointer<ID3DBlob> compile(const char* source, const char* target, std::string& problem)
{
    ComPointer<ID3DBlob> code, errors;
    if (FAILED(D3DCompile(
            source, std::strlen(source), "bench", nullptr, nullptr, "main", target, 0, 0, code.put(), errors.put())))
        problem = errors ? static_cast<const char*>(errors->GetBufferPointer()) : "compilation failed";
    return code;
}

bool Scene::open()
{
    if (FAILED(D3D12CreateDevice(nullptr, D3D_FEATURE_LEVEL_11_0, IID_PPV_ARGS(device.put())))) {
        problem = "no Vulkan device";
        return false;
    }
    D3D12_COMMAND_QUEUE_DESC queueDesc{};
    device->CreateCommandQueue(&queueDesc, IID_PPV_ARGS(queue.put()));
    device->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(fence.put()));
    // No flags means an auto-reset event that starts unsignalled: each wait in execute() clears it
    // for the next frame.
    event = CreateEventExA(nullptr, nullptr, 0, EVENT_ALL_ACCESS);

    D3D12_DESCRIPTOR_RANGE range{D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 1, 0, 0, 0};
    D3D12_ROOT_PARAMETER parameters[2] = {};
    parameters[0].ParameterType = D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE;
    parameters[0].DescriptorTable = {1, &range};
    parameters[1].ParameterType = D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS;
    // Register 0, space 1, 16 values: the b0, space1 block of the vertex shader.
    parameters[1].Constants = {0, 1, 16};
    D3D12_ROOT_SIGNATURE_DESC rootDesc{2, parameters, 0, nullptr, D3D12_ROOT_SIGNATURE_FLAG_NONE};
    ComPointer<ID3DBlob> blob, error;
    D3D12SerializeRootSignature(&rootDesc, D3D_ROOT_SIGNATURE_VERSION_1, blob.put(), error.put());
    device->CreateRootSignature(0, blob->GetBufferPointer(), blob->GetBufferSize(), IID_PPV_ARGS(root.put()));

    ComPointer<ID3DBlob> vertex = compile(vertexShader, "vs_5_1", problem);
    ComPointer<ID3DBlob> pixel = compile(pixelShader, "ps_5_1", problem);
    if (!vertex || !pixel)
        return false;
    // The zeroed rest leaves the input layout empty and depth testing off, which suits vertices
    // made from their ids and a pass without a depth buffer.
    D3D12_GRAPHICS_PIPELINE_STATE_DESC desc{};
    desc.pRootSignature = root.get();
    desc.VS = {vertex->GetBufferPointer(), vertex->GetBufferSize()};
    desc.PS = {pixel->GetBufferPointer(), pixel->GetBufferSize()};
    // Zero here would discard every colour write, just as a zero SampleMask would discard every
    // sample.
    desc.BlendState.RenderTarget[0].RenderTargetWriteMask = D3D12_COLOR_WRITE_ENABLE_ALL;
    desc.SampleMask = ~0u;
    desc.RasterizerState = {D3D12_FILL_MODE_SOLID, D3D12_CULL_MODE_NONE, TRUE, 0, 0, 0, TRUE, FALSE, FALSE, 0,
        D3D12_CONSERVATIVE_RASTERIZATION_MODE_OFF};
    desc.PrimitiveTopologyType = D3D12_PRIMITIVE_TOPOLOGY_TYPE_TRIANGLE;
    desc.NumRenderTargets = 1;
    desc.RTVFormats[0] = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc = {1, 0};
    if (FAILED(device->CreateGraphicsPipelineState(&desc, IID_PPV_ARGS(pipeline.put())))) {
        problem = "no pipeline state";
        return false;
    }

    // Shader visibility is required for binding the heap on a list and for the GPU handles that
    // record() computes.
    D3D12_DESCRIPTOR_HEAP_DESC viewHeap{
        D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, materialCount, D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE, 0};
    device->CreateDescriptorHeap(&viewHeap, IID_PPV_ARGS(views.put()));
    D3D12_DESCRIPTOR_HEAP_DESC targetHeap{D3D12_DESCRIPTOR_HEAP_TYPE_RTV, 1, D3D12_DESCRIPTOR_HEAP_FLAG_NONE, 0};
    device->CreateDescriptorHeap(&targetHeap, IID_PPV_ARGS(targets.put()));
    // Null materials: the tables differ, the descriptors read as zeros.
    D3D12_SHADER_RESOURCE_VIEW_DESC null{
        DXGI_FORMAT_R8G8B8A8_UNORM, D3D12_SRV_DIMENSION_TEXTURE2D, D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING, {}};
    UINT increment = device->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
    for (UINT i = 0; i < materialCount; ++i)
        device->CreateShaderResourceView(
            nullptr, &null, {views->GetCPUDescriptorHandleForHeapStart().ptr + i * increment});

    D3D12_HEAP_PROPERTIES heap{
        D3D12_HEAP_TYPE_DEFAULT, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
    // The 16 x 16 size matches the viewport and scissor in record(). The texture is created in the
    // render target state, so the list needs no barrier.
    D3D12_RESOURCE_DESC targetDesc{D3D12_RESOURCE_DIMENSION_TEXTURE2D, 0, 16, 16, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM,
        {1, 0}, D3D12_TEXTURE_LAYOUT_UNKNOWN, D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET};
    device->CreateCommittedResource(&heap, D3D12_HEAP_FLAG_NONE, &targetDesc, D3D12_RESOURCE_STATE_RENDER_TARGET,
        nullptr, IID_PPV_ARGS(target.put()));
    device->CreateRenderTargetView(target.get(), nullptr, targets->GetCPUDescriptorHandleForHeapStart());
    device->CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_DIRECT, IID_PPV_ARGS(allocator.put()));
    device->CreateCommandList(0, D3D12_COMMAND_LIST_TYPE_DIRECT, allocator.get(), nullptr, IID_PPV_ARGS(list.put()));
    // A new list is open for recording, while record() begins with Reset, which requires a closed
    // one.
    list->Close();
    return true;
}

// Needs a successful open() and leaves the list closed, ready for execute() or another record().
void Scene::record()
{
    // Passing the pipeline here makes it the initial state, so no separate call sets it.
    list->Reset(allocator.get(), pipeline.get());
    D3D12_CPU_DESCRIPTOR_HANDLE view = targets->GetCPUDescriptorHandleForHeapStart();
    list->OMSetRenderTargets(1, &view, FALSE, nullptr);
    D3D12_VIEWPORT viewport{0, 0, 16, 16, 0, 1};
    D3D12_RECT scissor{0, 0, 16, 16};
    list->RSSetViewports(1, &viewport);
    list->RSSetScissorRects(1, &scissor);
    ID3D12DescriptorHeap* heaps[] = {views.get()};
    list->SetDescriptorHeaps(1, heaps);
    // The root signature has to be set before the table and constants, whose parameter indices 0
    // and 1 refer to it.
    list->SetGraphicsRootSignature(root.get());
    list->IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
    UINT increment = device->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
    float constants[16] = {};
    for (UINT i = 0; i < drawsPerFrame; ++i) {
        // Consecutive draws get different tables, so none repeats the previous binding: draw 17
        // uses slot 1, draw 18 slot 2.
        list->SetGraphicsRootDescriptorTable(
            0, {views->GetGPUDescriptorHandleForHeapStart().ptr + (i % materialCount) * increment});
        // Elements 0 and 1 are offset.xy, element 4 is the red of color. Draw 20 gives 20 % 19 =
        // 1, so x = -0.9; 20 % 17 = 3, so y = -0.7; and red 6/7. Offsets reach at most 0.8 and
        // 0.6, which keeps the 0.1 wide quads inside clip space.
        constants[0] = float(i % 19) * 0.1f - 1;
        constants[1] = float(i % 17) * 0.1f - 1;
        constants[4] = float(i % 7) / 7;
        list->SetGraphicsRoot32BitConstants(1, 16, constants, 0);
        // Four strip vertices make two triangles, about 0.8 pixels on a side in the 16 pixel
        // target.
        list->DrawInstanced(4, 1, 0, 0);
    }
    list->Close();
}

// Submits the recorded list and blocks until the queue has finished it, so one call covers a whole
// frame and no two submissions overlap.
void Scene::execute()
{
    ID3D12CommandList* lists[] = {list.get()};
    queue->ExecuteCommandLists(1, lists);
    // Queued after the list, so the fence reaches the value only once the draws are done. If that
    // happens before SetEventOnCompletion, the event is set at once and the wait still returns.
    queue->Signal(fence.get(), ++fenceValue);
    fence->SetEventOnCompletion(fenceValue, event);
    WaitForSingleObject(event, INFINITE);
}

void RecordTenThousandDraws(benchmark::State& state)
{
    Scene scene;
    if (!scene.open()) {
        state.SkipWithError(scene.problem.c_str());
        return;
    }
    // Only recording is timed; the list is not submitted here.
    for (auto _ : state)
        scene.record();
    state.SetItemsProcessed(std::int64_t(state.iterations()) * drawsPerFrame);
}
BENCHMARK(RecordTenThousandDraws)->Unit(benchmark::kMillisecond);

// Translation, descriptor sets and constants included; the draws themselves are tiny.
void ExecuteTenThousandDraws(benchmark::State& state)
{
    Scene scene;
    if (!scene.open()) {
        state.SkipWithError(scene.problem.c_str());
        return;
    }
    // Recorded once outside the timed loop; each iteration submits the same closed list again.
    scene.record();
    for (auto _ : state)
        scene.execute();
    state.SetItemsProcessed(std::int64_t(state.iterations()) * drawsPerFrame);
}
BENCHMARK(ExecuteTenThousandDraws)->Unit(benchmark::kMillisecond);

} // namespace
