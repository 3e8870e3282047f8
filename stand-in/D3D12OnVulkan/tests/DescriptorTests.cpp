// Descriptor heaps and the checks of the views and samplers written into them. What the
// descriptors make shaders see is covered by the drawing tests.
#include "GpuDevice.hpp"

#include <functional>

namespace {

// Creates descriptor heaps and writes views and samplers into them, checking which calls are
// accepted and which are reported. Heap creation answers through its result code, but the calls
// that write descriptors return nothing, so those tests compare the library's count of usage
// errors before and after a call. That needs the debug layer, and the tests are skipped without
// it. Standard error is captured meanwhile, so that the text of a report can be searched or shown
// with a failure.
class DescriptorTest : public GpuDeviceTest {
protected:
    // The result code is dropped: a failure shows as an empty pointer, which callers have to test
    // where it matters.
    ComPointer<ID3D12DescriptorHeap> createHeap(D3D12_DESCRIPTOR_HEAP_TYPE type, UINT count, bool shaderVisible)
    {
        D3D12_DESCRIPTOR_HEAP_DESC desc{type, count,
            shaderVisible ? D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE : D3D12_DESCRIPTOR_HEAP_FLAG_NONE, 0};
        ComPointer<ID3D12DescriptorHeap> heap;
        device->CreateDescriptorHeap(&desc, IID_PPV_ARGS(heap.put()));
        return heap;
    }
};

TEST_F(DescriptorTest, HeapsHandOutCpuHandlesAndShaderVisibleOnesGpuHandles)
{
    ComPointer<ID3D12DescriptorHeap> visible = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, 100, true);
    ComPointer<ID3D12DescriptorHeap> other = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, 100, true);
    ComPointer<ID3D12DescriptorHeap> hidden = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_RTV, 8, false);
    ASSERT_TRUE(visible && other && hidden);
    EXPECT_NE(visible->GetCPUDescriptorHandleForHeapStart().ptr, 0u);
    EXPECT_NE(visible->GetGPUDescriptorHandleForHeapStart().ptr, 0u);
    // A heap that shaders cannot see has no GPU address, which is reported as a null handle.
    EXPECT_EQ(hidden->GetGPUDescriptorHandleForHeapStart().ptr, 0u);
    // The GPU ranges of two heaps do not meet.
    UINT increment = device->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
    EXPECT_GT(increment, 0u);
    UINT64 a = visible->GetGPUDescriptorHandleForHeapStart().ptr, b = other->GetGPUDescriptorHandleForHeapStart().ptr;
    // Each heap covers a half-open range of 100 increments, so one may begin exactly where the
    // other ends.
    EXPECT_TRUE(a + 100 * increment <= b || b + 100 * increment <= a);
    D3D12_DESCRIPTOR_HEAP_DESC desc = visible->GetDesc();
    EXPECT_EQ(desc.NumDescriptors, 100u);
    EXPECT_EQ(desc.Flags, D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE);
}

TEST_F(DescriptorTest, HeapsTheDeviceCannotMakeAreRefused)
{
    // One reason for each refusal, in order: render target and depth-stencil heaps cannot be
    // shader visible, a heap needs at least one descriptor, a shader-visible sampler heap holds at
    // most 2048, and heap types end at 3.
    const D3D12_DESCRIPTOR_HEAP_DESC refused[] = {
        {D3D12_DESCRIPTOR_HEAP_TYPE_RTV, 4, D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE, 0},
        {D3D12_DESCRIPTOR_HEAP_TYPE_DSV, 1, D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE, 0},
        {D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, 0, D3D12_DESCRIPTOR_HEAP_FLAG_NONE, 0},
        {D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER, 2049, D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE, 0},
        {static_cast<D3D12_DESCRIPTOR_HEAP_TYPE>(4), 1, D3D12_DESCRIPTOR_HEAP_FLAG_NONE, 0},
    };
    for (const D3D12_DESCRIPTOR_HEAP_DESC& desc : refused) {
        // A fresh pointer for each attempt, so nothing carries over from the one before.
        ComPointer<ID3D12DescriptorHeap> heap;
        EXPECT_EQ(device->CreateDescriptorHeap(&desc, IID_PPV_ARGS(heap.put())), E_INVALIDARG)
            << "type " << desc.Type << ", " << desc.NumDescriptors << " descriptors";
    }
    // Samplers that are not shader visible may be many.
    EXPECT_TRUE(createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER, 4096, false));
}

// One descriptor write with the expected verdict. The function gets the slot to fill and the three
// resources of the test, and uses those it needs; reported says whether the write must count as a
// usage error.
struct ViewCase {
    const char* name;
    bool reported;
    std::function<void(ID3D12Device*, D3D12_CPU_DESCRIPTOR_HANDLE slot, ID3D12Resource* texture, ID3D12Resource* depth,
        ID3D12Resource* buffer)>
        write;
};

// Lets GoogleTest print the case by name, as the stored function has no readable form.
void PrintTo(const ViewCase& viewCase, std::ostream* out)
{
    *out << viewCase.name;
}

// Adds the case parameter to the fixture, keeping its createHeap.
class ViewCheckTest : public DescriptorTest, public testing::WithParamInterface<ViewCase> { };

// Runs the write of one case against a fixed set of resources. The limits in the cases depend on
// their sizes: a texture of 3 mips and 6 layers, a depth texture with one mip, and a buffer of
// 4096 bytes. Changing a size here moves the borders that the cases probe.
TEST_P(ViewCheckTest, ViewsThatDoNotFitAreReported)
{
    if (!debugLayer)
        GTEST_SKIP() << "the debug layer is not installed";
    ComPointer<ID3D12DescriptorHeap> heap = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV, 1, true);
    // The typeless format lets the cases view the same texture as plain or sRGB colour, and six
    // layers are what a cube needs.
    ComPointer<ID3D12Resource> texture =
        createTexture(textureDesc(DXGI_FORMAT_R8G8B8A8_TYPELESS, 16, 16, 3, 6, D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET),
            D3D12_RESOURCE_STATE_COMMON);
    ComPointer<ID3D12Resource> depth =
        createTexture(textureDesc(DXGI_FORMAT_D24_UNORM_S8_UINT, 16, 16, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL),
            D3D12_RESOURCE_STATE_DEPTH_WRITE);
    D3D12_HEAP_PROPERTIES properties{
        D3D12_HEAP_TYPE_DEFAULT, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
    D3D12_RESOURCE_DESC bufferDescription = bufferDesc(4096);
    bufferDescription.Flags = D3D12_RESOURCE_FLAG_ALLOW_UNORDERED_ACCESS;
    ComPointer<ID3D12Resource> buffer;
    ASSERT_EQ(device->CreateCommittedResource(&properties, D3D12_HEAP_FLAG_NONE, &bufferDescription,
                  D3D12_RESOURCE_STATE_COMMON, nullptr, IID_PPV_ARGS(buffer.put())),
        S_OK);
    ASSERT_TRUE(texture && depth);

    // The counter keeps running across tests, so the difference matters and not its value.
    std::uint64_t before = D3D12OnVulkan::diagnosticCounts().usageErrors;
    testing::internal::CaptureStderr();
    // The capture must be ended before another can start, so no assertion that could leave the
    // test stands between the two calls.
    GetParam().write(
        device.get(), heap->GetCPUDescriptorHandleForHeapStart(), texture.get(), depth.get(), buffer.get());
    std::string report = testing::internal::GetCapturedStderr();
    // Expects exactly one error for a bad write, so a mistake reported twice fails as well.
    EXPECT_EQ(D3D12OnVulkan::diagnosticCounts().usageErrors - before, GetParam().reported ? 1u : 0u) << report;
}

// Leaves the member for the dimension zeroed; the caller fills the one that matches. The component
// mapping has to be set here, because zero is not the encoding of the default mapping.
D3D12_SHADER_RESOURCE_VIEW_DESC textureView(DXGI_FORMAT format, D3D12_SRV_DIMENSION dimension)
{
    D3D12_SHADER_RESOURCE_VIEW_DESC desc{};
    desc.Format = format;
    desc.ViewDimension = dimension;
    desc.Shader4ComponentMapping = D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING;
    return desc;
}

// Both values count 4-byte words: first = 4 starts at byte 16.
D3D12_UNORDERED_ACCESS_VIEW_DESC rawView(UINT64 first, UINT count)
{
    D3D12_UNORDERED_ACCESS_VIEW_DESC desc{DXGI_FORMAT_R32_TYPELESS, D3D12_UAV_DIMENSION_BUFFER, {}};
    desc.Buffer = {first, count, 0, 0, D3D12_BUFFER_UAV_FLAG_RAW};
    return desc;
}

// The cases mostly come in pairs on either side of a limit, so that a check that is too strict
// fails as surely as one that is too loose. Parameters a case does not use are left unnamed.
INSTANTIATE_TEST_SUITE_P(Views, ViewCheckTest,
    testing::Values(ViewCase{"AllMipsOfTwoLayers", false,
                        [](ID3D12Device* device, auto slot, ID3D12Resource* texture, auto, auto) {
                            D3D12_SHADER_RESOURCE_VIEW_DESC desc =
                                textureView(DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, D3D12_SRV_DIMENSION_TEXTURE2DARRAY);
                            // A mip count of all ones means the rest of the chain. Layers 4 and 5
                            // are the last two of six.
                            desc.Texture2DArray = {0, ~0u, 4, 2, 0, 0.0f};
                            device->CreateShaderResourceView(texture, &desc, slot);
                        }},
        ViewCase{"LayersPastTheEnd", true,
            [](ID3D12Device* device, auto slot, ID3D12Resource* texture, auto, auto) {
                D3D12_SHADER_RESOURCE_VIEW_DESC desc =
                    textureView(DXGI_FORMAT_R8G8B8A8_UNORM, D3D12_SRV_DIMENSION_TEXTURE2DARRAY);
                // Asks for layers 5 and 6, of which 6 does not exist.
                desc.Texture2DArray = {0, 1, 5, 2, 0, 0.0f};
                device->CreateShaderResourceView(texture, &desc, slot);
            }},
        ViewCase{"MipsPastTheEnd", true,
            [](ID3D12Device* device, auto slot, ID3D12Resource* texture, auto, auto) {
                D3D12_SHADER_RESOURCE_VIEW_DESC desc =
                    textureView(DXGI_FORMAT_R8G8B8A8_UNORM, D3D12_SRV_DIMENSION_TEXTURE2D);
                // Asks for mips 2 and 3, while the chain ends at mip 2.
                desc.Texture2D = {2, 2, 0, 0.0f};
                device->CreateShaderResourceView(texture, &desc, slot);
            }},
        ViewCase{"CubeOfSixLayers", false,
            [](ID3D12Device* device, auto slot, ID3D12Resource* texture, auto, auto) {
                D3D12_SHADER_RESOURCE_VIEW_DESC desc =
                    textureView(DXGI_FORMAT_R8G8B8A8_UNORM, D3D12_SRV_DIMENSION_TEXTURECUBE);
                desc.TextureCube = {0, ~0u, 0.0f};
                device->CreateShaderResourceView(texture, &desc, slot);
            }},
        ViewCase{"DepthReadAsFloat", false,
            [](ID3D12Device* device, auto slot, auto, ID3D12Resource* depth, auto) {
                // A depth-stencil texture is read through a format that names one of its planes,
                // here the 24 depth bits as a normalised value.
                D3D12_SHADER_RESOURCE_VIEW_DESC desc =
                    textureView(DXGI_FORMAT_R24_UNORM_X8_TYPELESS, D3D12_SRV_DIMENSION_TEXTURE2D);
                desc.Texture2D = {0, 1, 0, 0.0f};
                device->CreateShaderResourceView(depth, &desc, slot);
            }},
        ViewCase{"NullViewWithoutDescription", true,
            [](ID3D12Device* device, auto slot, auto, auto, auto) {
                // A null view is allowed, but without a resource the format and dimension can come
                // only from a description.
                device->CreateShaderResourceView(nullptr, nullptr, slot);
            }},
        ViewCase{"RawBufferView", false,
            [](ID3D12Device* device, auto slot, auto, auto, ID3D12Resource* buffer) {
                // Words 4 to 1023 end exactly at byte 4096; the next case asks for one word more.
                D3D12_UNORDERED_ACCESS_VIEW_DESC desc = rawView(4, 1020);
                device->CreateUnorderedAccessView(buffer, nullptr, &desc, slot);
            }},
        ViewCase{"RawBufferViewPastTheEnd", true,
            [](ID3D12Device* device, auto slot, auto, auto, ID3D12Resource* buffer) {
                D3D12_UNORDERED_ACCESS_VIEW_DESC desc = rawView(4, 1021);
                device->CreateUnorderedAccessView(buffer, nullptr, &desc, slot);
            }},
        ViewCase{"ConstantsAtTheEnd", false,
            [](ID3D12Device* device, auto slot, auto, auto, ID3D12Resource* buffer) {
                // 3840 + 256 = 4096, the last place where a 256-byte view fits. The next case
                // doubles the size and runs to 4352.
                D3D12_CONSTANT_BUFFER_VIEW_DESC desc{buffer->GetGPUVirtualAddress() + 3840, 256};
                device->CreateConstantBufferView(&desc, slot);
            }},
        ViewCase{"ConstantsPastTheEnd", true,
            [](ID3D12Device* device, auto slot, auto, auto, ID3D12Resource* buffer) {
                D3D12_CONSTANT_BUFFER_VIEW_DESC desc{buffer->GetGPUVirtualAddress() + 3840, 512};
                device->CreateConstantBufferView(&desc, slot);
            }},
        ViewCase{"ConstantsOfAnOddSize", true,
            [](ID3D12Device* device, auto slot, auto, auto, ID3D12Resource* buffer) {
                // The size of a constant buffer view must be a multiple of 256.
                D3D12_CONSTANT_BUFFER_VIEW_DESC desc{buffer->GetGPUVirtualAddress(), 100};
                device->CreateConstantBufferView(&desc, slot);
            }},
        ViewCase{"AnisotropicSampler", false,
            [](ID3D12Device* device, auto slot, auto, auto, auto) {
                // Having no comparison function is fine here, since the filter does not compare;
                // the case after this one pairs the same value with a comparison filter.
                D3D12_SAMPLER_DESC desc{D3D12_FILTER_ANISOTROPIC, D3D12_TEXTURE_ADDRESS_MODE_BORDER,
                    D3D12_TEXTURE_ADDRESS_MODE_WRAP, D3D12_TEXTURE_ADDRESS_MODE_MIRROR_ONCE, 0, 8,
                    D3D12_COMPARISON_FUNC_NONE, {0.25f, 0.5f, 0.75f, 1}, 0, D3D12_FLOAT32_MAX};
                device->CreateSampler(&desc, slot);
            }},
        ViewCase{"ComparisonSamplerWithoutFunction", true,
            [](ID3D12Device* device, auto slot, auto, auto, auto) {
                D3D12_SAMPLER_DESC desc{D3D12_FILTER_COMPARISON_MIN_MAG_MIP_LINEAR, D3D12_TEXTURE_ADDRESS_MODE_CLAMP,
                    D3D12_TEXTURE_ADDRESS_MODE_CLAMP, D3D12_TEXTURE_ADDRESS_MODE_CLAMP, 0, 1,
                    D3D12_COMPARISON_FUNC_NONE, {}, 0, 0};
                device->CreateSampler(&desc, slot);
            }}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST_F(DescriptorTest, RenderTargetViewsNeedTexturesThatAllowThem)
{
    if (!debugLayer)
        GTEST_SKIP() << "the debug layer is not installed";
    ComPointer<ID3D12DescriptorHeap> heap = createHeap(D3D12_DESCRIPTOR_HEAP_TYPE_RTV, 2, false);
    ComPointer<ID3D12Resource> target =
        createTexture(textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 16, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET),
            D3D12_RESOURCE_STATE_RENDER_TARGET);
    ComPointer<ID3D12Resource> plain =
        createTexture(textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 16), D3D12_RESOURCE_STATE_COMMON);
    D3D12_CPU_DESCRIPTOR_HANDLE first = heap->GetCPUDescriptorHandleForHeapStart();
    // Descriptors lie one increment apart, and the size depends on the heap type and device, so it
    // has to be asked for.
    D3D12_CPU_DESCRIPTOR_HANDLE second{
        first.ptr + device->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_RTV)};

    std::uint64_t before = D3D12OnVulkan::diagnosticCounts().usageErrors;
    testing::internal::CaptureStderr();
    device->CreateRenderTargetView(target.get(), nullptr, first);
    // The destination comes before the source. Copying a valid view must not count as an error
    // either.
    device->CopyDescriptorsSimple(1, second, first, D3D12_DESCRIPTOR_HEAP_TYPE_RTV);
    // This check comes before the faulty call, so an error from the two valid calls cannot be
    // mistaken for the expected one.
    EXPECT_EQ(D3D12OnVulkan::diagnosticCounts().usageErrors, before);
    device->CreateRenderTargetView(plain.get(), nullptr, second);
    std::string report = testing::internal::GetCapturedStderr();
    // Looks for the words of the message, so rewording the report means changing this text too.
    EXPECT_NE(report.find("does not allow render targets"), std::string::npos) << report;
}

} // namespace
