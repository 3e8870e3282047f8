// Opening the device, the debug interface, interface lookup, and the queries the backend makes.
#include "GpuDevice.hpp"

#include <vulkan/vulkan.h>

#include <cstring>

namespace {

// Checks what device creation, interface lookup, feature queries, resource creation and mapping
// return, for input that must be accepted and input that must be refused. The debug interface test
// needs no fixture and compares its result with the Vulkan layer list, which the helper here reads
// in two calls, first for the count and then for the entries. The other tests use the device held
// by GpuDeviceTest. Two of them walk a table in which each row pairs an input with its expected
// answer.
bool validationLayerPresent()
{
    std::uint32_t count = 0;
    vkEnumerateInstanceLayerProperties(&count, nullptr);
    std::vector<VkLayerProperties> layers(count);
    vkEnumerateInstanceLayerProperties(&count, layers.data());
    for (const VkLayerProperties& layer : layers) {
        if (std::strcmp(layer.layerName, "VK_LAYER_KHRONOS_validation") == 0)
            return true;
    }
    return false;
}

TEST(DebugInterfaceTest, ExistsExactlyWhenTheValidationLayerIsInstalled)
{
    ComPointer<ID3D12Debug> debug;
    HRESULT result = D3D12GetDebugInterface(IID_PPV_ARGS(debug.put()));
    EXPECT_EQ(SUCCEEDED(result), validationLayerPresent());
    // The pointer is checked as well as the code, so a failure that still fills the slot, or a
    // success that leaves it null, is caught.
    EXPECT_EQ(static_cast<bool>(debug), validationLayerPresent());
}

class DeviceTest : public GpuDeviceTest { };

TEST_F(DeviceTest, OpensOnlyTheDefaultAdapterAtSupportedLevels)
{
    ComPointer<ID3D12Device> other;
    // The device stands in as a non-null adapter here; the calls below pass null, which means the
    // default adapter.
    EXPECT_EQ(D3D12CreateDevice(device.get(), D3D_FEATURE_LEVEL_11_0, IID_PPV_ARGS(other.put())), E_INVALIDARG);
    EXPECT_EQ(
        D3D12CreateDevice(nullptr, static_cast<D3D_FEATURE_LEVEL>(0xD000), IID_PPV_ARGS(other.put())), E_INVALIDARG);
    // IID_PPV_ARGS would take the id from the pointer's own type, so id and slot are passed
    // separately to ask a device for a fence's id.
    EXPECT_EQ(
        D3D12CreateDevice(nullptr, D3D_FEATURE_LEVEL_12_0, interfaceIdOf<ID3D12Fence>(), asObjectSlot(other.put())),
        E_NOINTERFACE);
    // One check covers all three calls, since none of them may leave an object in the slot.
    EXPECT_FALSE(other);
}

TEST_F(DeviceTest, InterfacesAnswerTheirOwnChainOnlyAndCountReferences)
{
    ComPointer<IUnknown> unknown;
    EXPECT_EQ(device.as(unknown), S_OK);
    // Compared as void pointers, so it is the addresses that must agree.
    EXPECT_EQ(static_cast<void*>(unknown.get()), static_cast<void*>(device.get()));
    ComPointer<ID3D12Fence> fence;
    EXPECT_EQ(device.as(fence), E_NOINTERFACE);
    EXPECT_FALSE(fence);
    ComPointer<ID3D12Fence> counted;
    ASSERT_EQ(device->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(counted.put())), S_OK);
    // Both calls return the new count: 1 after creation, 2 here, then 1 again, which leaves the
    // reference that counted releases itself.
    EXPECT_EQ(counted->AddRef(), 2u);
    EXPECT_EQ(counted->Release(), 1u);
}

struct QualityCase {
    DXGI_FORMAT format;
    UINT samples;
    UINT levels;
};

TEST_F(DeviceTest, MultisampleQualityLevelsFollowTheFormatsSampleCounts)
{
    const QualityCase cases[] = {
        {DXGI_FORMAT_R8G8B8A8_UNORM, 1, 1},
        {DXGI_FORMAT_R8G8B8A8_UNORM, 4, 1},
        {DXGI_FORMAT_R8G8B8A8_UNORM, 3, 0},
        {DXGI_FORMAT_D32_FLOAT, 4, 1},
        {DXGI_FORMAT_BC1_UNORM, 4, 0},
        {DXGI_FORMAT_UNKNOWN, 1, 0},
    };
    for (const QualityCase& quality : cases) {
        // The 99 is a marker that no row expects, so a row expecting 0 passes only if the call
        // really wrote its answer.
        D3D12_FEATURE_DATA_MULTISAMPLE_QUALITY_LEVELS data{
            quality.format, quality.samples, D3D12_MULTISAMPLE_QUALITY_LEVELS_FLAG_NONE, 99};
        EXPECT_EQ(device->CheckFeatureSupport(D3D12_FEATURE_MULTISAMPLE_QUALITY_LEVELS, &data, sizeof data), S_OK);
        EXPECT_EQ(data.NumQualityLevels, quality.levels) << "format " << quality.format << " x" << quality.samples;
    }
    // A size one byte short of the structure must be refused before its contents matter.
    D3D12_FEATURE_DATA_MULTISAMPLE_QUALITY_LEVELS data{};
    EXPECT_EQ(
        device->CheckFeatureSupport(D3D12_FEATURE_MULTISAMPLE_QUALITY_LEVELS, &data, sizeof data - 1), E_INVALIDARG);
}

TEST_F(DeviceTest, ResourcesAreCheckedAgainstTheirHeaps)
{
    D3D12_HEAP_PROPERTIES upload{
        D3D12_HEAP_TYPE_UPLOAD, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
    D3D12_HEAP_PROPERTIES readback = upload;
    readback.Type = D3D12_HEAP_TYPE_READBACK;
    D3D12_RESOURCE_DESC buffer = bufferDesc(256);
    D3D12_RESOURCE_DESC texture = textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 4, 4);
    D3D12_RESOURCE_DESC badBuffer = bufferDesc(256);
    badBuffer.Height = 2;
    // A 4x4 texture has three levels, 4, 2 and 1, so asking for four is one too many.
    D3D12_RESOURCE_DESC tooManyMips = textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 4, 4, 4);
    // The first row is the accepted upload case, and each later upload row changes one thing in
    // it: the state, or the resource description. The readback rows show the opposite rule, where
    // COPY_DEST is accepted and GENERIC_READ refused.
    struct Case {
        const D3D12_HEAP_PROPERTIES* heap;
        const D3D12_RESOURCE_DESC* desc;
        D3D12_RESOURCE_STATES state;
        HRESULT expected;
    } cases[] = {
        {&upload, &buffer, D3D12_RESOURCE_STATE_GENERIC_READ, S_OK},
        {&upload, &buffer, D3D12_RESOURCE_STATE_COPY_DEST, E_INVALIDARG},
        {&readback, &buffer, D3D12_RESOURCE_STATE_COPY_DEST, S_OK},
        {&readback, &buffer, D3D12_RESOURCE_STATE_GENERIC_READ, E_INVALIDARG},
        {&upload, &texture, D3D12_RESOURCE_STATE_GENERIC_READ, E_INVALIDARG},
        {&upload, &badBuffer, D3D12_RESOURCE_STATE_GENERIC_READ, E_INVALIDARG},
        {&upload, &buffer, static_cast<D3D12_RESOURCE_STATES>(0x100000), E_INVALIDARG},
    };
    for (const Case& c : cases) {
        ComPointer<ID3D12Resource> resource;
        EXPECT_EQ(device->CreateCommittedResource(
                      c.heap, D3D12_HEAP_FLAG_NONE, c.desc, c.state, nullptr, IID_PPV_ARGS(resource.put())),
            c.expected);
    }
    EXPECT_FALSE(createTexture(tooManyMips, D3D12_RESOURCE_STATE_COMMON));
    // A mip count of 0 asks for the full chain.
    ComPointer<ID3D12Resource> chain =
        createTexture(textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 5, 0), D3D12_RESOURCE_STATE_COMMON);
    ASSERT_TRUE(chain);
    // The longer side sets the count: 16, 8, 4, 2, 1 gives five levels, while the height of 5
    // alone would give three.
    EXPECT_EQ(chain->GetDesc().MipLevels, 5);
}

TEST_F(DeviceTest, BuffersHaveSeparateGpuAddressesAndTexturesNone)
{
    ComPointer<ID3D12Resource> first = createBuffer(D3D12_HEAP_TYPE_DEFAULT, 100000);
    ComPointer<ID3D12Resource> second = createBuffer(D3D12_HEAP_TYPE_UPLOAD, 16);
    ComPointer<ID3D12Resource> texture =
        createTexture(textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 4, 4), D3D12_RESOURCE_STATE_COMMON);
    D3D12_GPU_VIRTUAL_ADDRESS a = first->GetGPUVirtualAddress();
    D3D12_GPU_VIRTUAL_ADDRESS b = second->GetGPUVirtualAddress();
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    // The two ranges may come in either order but must not overlap, so one has to start at or
    // after the other's end.
    EXPECT_TRUE(b >= a + 100000 || a >= b + 16);
    EXPECT_EQ(texture->GetGPUVirtualAddress(), 0u);
    void* mapped = nullptr;
    EXPECT_EQ(texture->Map(0, nullptr, &mapped), E_INVALIDARG);
    EXPECT_EQ(first->Map(0, nullptr, &mapped), E_INVALIDARG); // default heaps are not CPU-visible
}

} // namespace
