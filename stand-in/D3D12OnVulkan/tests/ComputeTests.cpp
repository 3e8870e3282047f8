// Compute pipeline states: dispatches writing an unordered-access buffer through a table, with
// root constants that change between dispatches.
#include "RenderingFixture.hpp"

namespace {

// Runs one compute shader twice within a single command list and checks the 64 words it leaves in
// a buffer. The shader's registers must agree with the root signature built in the test: u0 in
// space 0 is reached through the descriptor table, b0 in space 1 holds the root constants. The
// results go from a default-heap buffer to a readback buffer, where the CPU compares them with the
// same formula.
constexpr const char* computeShader = R"(
RWByteAddressBuffer output : register(u0, space0);
cbuffer Constants : register(b0, space1) { uint multiplier; uint added; uint first; };
[numthreads(8, 1, 1)]
void main(uint3 id : SV_DispatchThreadID)
{
    uint index = first + id.x;
    output.Store(index * 4, index * multiplier + added);
}
)";

TEST_F(RenderingTest, DispatchesWriteTheExpectedWords)
{
    CompiledShader shader = compileHlsl(computeShader, "cs_5_1");
    ASSERT_EQ(shader.result, S_OK) << shader.errors;
    D3D12_DESCRIPTOR_RANGE range{D3D12_DESCRIPTOR_RANGE_TYPE_UAV, 1, 0, 0, 0};
    // The order fixes the parameter indices used while recording: 0 is the table, 1 the three root
    // constants.
    D3D12_ROOT_PARAMETER parameters[] = {tableParameter(&range, 1), constantsParameter(3, 0, 1)};
    ComPointer<ID3D12RootSignature> root =
        createRootSignature({2, parameters, 0, nullptr, D3D12_ROOT_SIGNATURE_FLAG_NONE});
    D3D12_COMPUTE_PIPELINE_STATE_DESC desc{root.get(), shader.bytecode(), 0, {}, D3D12_PIPELINE_STATE_FLAG_NONE};
    ComPointer<ID3D12PipelineState> pipeline;
    ASSERT_EQ(device->CreateComputePipelineState(&desc, IID_PPV_ARGS(pipeline.put())), S_OK);

    constexpr UINT words = 64;
    D3D12_HEAP_PROPERTIES properties{
        D3D12_HEAP_TYPE_DEFAULT, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
    D3D12_RESOURCE_DESC bufferDescription = bufferDesc(words * 4);
    bufferDescription.Flags = D3D12_RESOURCE_FLAG_ALLOW_UNORDERED_ACCESS;
    ComPointer<ID3D12Resource> output;
    ASSERT_EQ(device->CreateCommittedResource(&properties, D3D12_HEAP_FLAG_NONE, &bufferDescription,
                  D3D12_RESOURCE_STATE_UNORDERED_ACCESS, nullptr, IID_PPV_ARGS(output.put())),
        S_OK);
    ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, words * 4);
    ComPointer<ID3D12DescriptorHeap> views = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, 1);
    D3D12_UNORDERED_ACCESS_VIEW_DESC view{DXGI_FORMAT_R32_TYPELESS, D3D12_UAV_DIMENSION_BUFFER, {}};
    // A raw view counts in 4-byte words, so 64 elements cover the whole 256-byte buffer.
    // RWByteAddressBuffer needs the raw flag together with the typeless format.
    view.Buffer = {0, words, 0, 0, D3D12_BUFFER_UAV_FLAG_RAW};
    device->CreateUnorderedAccessView(output.get(), nullptr, &view, cpuSlot(views.get(), 0));

    execute([&](ID3D12GraphicsCommandList* list) {
        ID3D12DescriptorHeap* heaps[] = {views.get()};
        list->SetDescriptorHeaps(1, heaps);
        list->SetComputeRootSignature(root.get());
        list->SetPipelineState(pipeline.get());
        list->SetComputeRootDescriptorTable(0, gpuSlot(views.get(), 0));
        // Two halves with constants of their own; the second changes two of the three values.
        const UINT firstHalf[] = {3, 7, 0};
        list->SetComputeRoot32BitConstants(1, 3, firstHalf, 0);
        // Four groups of eight threads write words 0 to 31. The second dispatch writes words 32 to
        // 63, so the two need no barrier between them.
        list->Dispatch(4, 1, 1);
        const UINT secondHalf[] = {100, 32};
        // Starting at offset 1, this replaces added and first while multiplier keeps its 3: word
        // 31 is 31 * 3 + 7 = 100, word 32 is 32 * 3 + 100 = 196.
        list->SetComputeRoot32BitConstants(1, 2, secondHalf, 1);
        list->Dispatch(4, 1, 1);
        // The shader's writes must be finished and visible before the copy reads them.
        D3D12_RESOURCE_BARRIER barrier =
            transition(output.get(), D3D12_RESOURCE_STATE_UNORDERED_ACCESS, D3D12_RESOURCE_STATE_COPY_SOURCE);
        list->ResourceBarrier(1, &barrier);
        list->CopyBufferRegion(readback.get(), 0, output.get(), 0, words * 4);
    });
    Bytes bytes = read(readback.get(), 0, words * 4);
    const auto* values = reinterpret_cast<const std::uint32_t*>(bytes.data());
    for (UINT i = 0; i < words; ++i)
        EXPECT_EQ(values[i], i * 3 + (i < 32 ? 7 : 100)) << "word " << i;
}

} // namespace
