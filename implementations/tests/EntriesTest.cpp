// The exported entries over fake objects: device opening through the backend factory,
// reference counting through handles, and how arguments reach the operations.
#include "FakeObjects.hpp"

#include "CInterface/DeviceFactory.hpp"
#include "CInterface/MakeObject.hpp"
#include "CInterface/WeakRef.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct FakeTextureView;

// A texture that keeps its full view, as the backend's textures do.
struct FakeTexture : OrixTest::Fake<orix::texture> {
    orix_texture_view getOrCreateFullView() override;
    // A strong reference, so the view lives at least as long as the texture. The view points back
    // weakly, since two strong references would keep both alive forever.
    orix::ref<orix::texture_view> fullView;
};

// A view that keeps its texture only weakly.
struct FakeTextureView : OrixTest::Fake<orix::texture_view> {
    explicit FakeTextureView(orix::weak_ref<orix::texture> texture) : texture(std::move(texture)) { }
    // Once the texture is gone, lock gives an empty reference and the answer is null. Otherwise
    // the caller receives a strong reference of its own to release.
    orix_texture getTexture() override { return texture.lock().disownHandle(); }
    orix::weak_ref<orix::texture> texture;
};

orix_texture_view FakeTexture::getOrCreateFullView()
{
    if (!fullView)
        fullView = orix::makeObject<FakeTextureView>(orix::weak_ref<orix::texture>(orix::selfRef<orix::texture>(this)));
    // The copy adds a reference and disownHandle passes that one to the caller, while fullView
    // keeps its own. Disowning fullView itself would empty the cache.
    orix::ref<orix::texture_view> handedOut = fullView;
    return handedOut.disownHandle();
}

struct TextureDevice : OrixTest::Fake<orix::device> {
    orix_texture createTexture(const orix_texture_description*) override
    {
        return orix::makeObject<FakeTexture>().disownHandle();
    }
};

// Only the address is kept, to be compared with the one the test passed in.
const orix_device_open_info* lastOpenInfo = nullptr;

orix::ref<orix::device> openFakeDevice(const orix_device_open_info* openInfo)
{
    lastOpenInfo = openInfo;
    return orix::makeObject<TextureDevice>();
}

// Gives each test a platform and a device made by the fake factory, and puts the earlier factory
// back afterwards.
class OrixEntries : public testing::Test {
protected:
    void SetUp() override
    {
        // The factory must be replaced before orixOpenDevice, which uses whichever one is
        // installed. It is shared by the whole process, so the previous one is kept for TearDown.
        previousFactory = OrixCommon::installDeviceFactory(&openFakeDevice);
        uint32_t count = 0;
        ASSERT_EQ(orixGetPlatforms(1, &platform, &count), ORIX_OK);
        device = orixOpenDevice(platform, &openInfo);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a failed assertion in SetUp, when the device may
        // still be null. The factory is restored in either case.
        if (device != nullptr) {
            EXPECT_EQ(orixReleaseDevice(device), ORIX_OK);
        }
        OrixCommon::installDeviceFactory(previousFactory);
    }

    static int32_t strongCount(const void* handle)
    {
        // Relies on the handle being the address of the object's reference counter.
        return reinterpret_cast<const orix::ref_counter*>(handle)->strongCount();
    }

    OrixCommon::DeviceFactory previousFactory = nullptr;
    orix_platform platform = nullptr;
    orix_device_open_info openInfo{};
    orix_device device = nullptr;
};

TEST_F(OrixEntries, PlatformOpensDevicesThroughTheBackendFactory)
{
    EXPECT_EQ(lastOpenInfo, &openInfo) << "the open info passes unchanged";
    EXPECT_EQ(strongCount(device), 1) << "the platform keeps no reference";

    // The count goes from 1 to 2 and back to 1. The last reference is left for TearDown.
    EXPECT_EQ(orixAddDeviceReference(device), ORIX_OK);
    EXPECT_EQ(strongCount(device), 2);
    EXPECT_EQ(orixReleaseDevice(device), ORIX_OK);

    // SetUp has already recorded an address, so it is cleared first. If it stays null, the fake
    // was not called.
    lastOpenInfo = nullptr;
    OrixCommon::installDeviceFactory(nullptr);
    orix_device backendDevice = orixOpenDevice(platform, &openInfo);
    EXPECT_EQ(lastOpenInfo, nullptr) << "without the fake the backend opens the device";
    // The backend may be unable to open a device on the machine running the test, so null is
    // accepted too.
    if (backendDevice != nullptr) {
        EXPECT_EQ(orixReleaseDevice(backendDevice), ORIX_OK);
    }
}

TEST_F(OrixEntries, TextureReleasedWhileItsViewLivesIsGone)
{
    const orix_texture_description description{};
    orix_texture texture = orixCreateTexture(device, &description);
    ASSERT_NE(texture, nullptr);
    orix_texture_view view = orixGetOrCreateFullTextureView(texture);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(orixGetOrCreateFullTextureView(texture), view) << "the same view, one more reference";
    // Gives back the reference added by the second call. Two remain, the texture's own and the one
    // this test holds.
    EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);

    orix_texture fromView = orixGetTextureFromView(view);
    EXPECT_EQ(fromView, texture);
    // The texture handle obtained from the view is a strong reference, and left unreleased it
    // would keep the texture alive below.
    EXPECT_EQ(orixReleaseTexture(fromView), ORIX_OK);

    // This drops the last strong reference, and the texture's hold on the view goes with it. The
    // view survives through the test's reference, and its weak reference to the texture is still
    // in place while the dead handle is used below.
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
    EXPECT_EQ(orixAddTextureReference(texture), ORIX_INVALID_OPERATION);
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_INVALID_OPERATION);
    EXPECT_EQ(orixGetTextureFromView(view), nullptr);
    EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);
}

// A queue that keeps the fences it signals when asked to.
struct FenceKeepingQueue : OrixTest::Fake<orix::command_queue> {
    explicit FenceKeepingQueue(bool keeps) : keeps(keeps) { }
    orix_error signalFence(const orix::ref<orix::fence>& fence) override
    {
        // A null fence handle arrives here as an empty reference, so the operation and not the
        // entry refuses it.
        if (!fence)
            return ORIX_NULL_POINTER;
        // Assigning the reference takes a share of the fence, which lasts until the queue is
        // destroyed.
        if (keeps)
            kept = fence;
        return ORIX_OK;
    }
    bool keeps;
    orix::ref<orix::fence> kept;
};

TEST_F(OrixEntries, HandleArgumentsAreBorrowed)
{
    orix_fence fence = orix::makeObject<OrixTest::Fake<orix::fence>>().disownHandle();
    // The test holds one reference to the fence throughout. A queue that keeps nothing leaves the
    // count at 1 after the call, one that keeps the fence raises it to 2, and releasing the queue
    // brings it back to 1.
    for (bool keeps : {false, true}) {
        orix_command_queue queue = orix::makeObject<FenceKeepingQueue>(keeps).disownHandle();
        EXPECT_EQ(orixSignalFence(queue, fence), ORIX_OK);
        EXPECT_EQ(strongCount(fence), keeps ? 2 : 1) << "keeps " << keeps;
        EXPECT_EQ(orixSignalFence(queue, nullptr), ORIX_NULL_POINTER) << "an empty reference reaches the operation";
        EXPECT_EQ(orixReleaseCommandQueue(queue), ORIX_OK);
        EXPECT_EQ(strongCount(fence), 1);
    }
    EXPECT_EQ(orixReleaseFenceReference(fence), ORIX_OK);
}

struct RecordingRenderPass : OrixTest::Fake<orix::renderpass> {
    orix_error setColorClearValue(uint32_t index, orix_color4f color) override
    {
        attachment = index;
        colour = color;
        return ORIX_OK;
    }
    orix_error setDepthStencilClearValue(orix_depth_stencil_value value) override
    {
        depthStencil = value;
        return ORIX_OK;
    }
    uint32_t attachment = 0;
    orix_color4f colour{};
    orix_depth_stencil_value depthStencil{};
};

TEST_F(OrixEntries, ClearValuesPassByValue)
{
    orix::ref<orix::renderpass> pass = orix::makeObject<RecordingRenderPass>();
    // A plain pointer into the object, valid as long as pass holds its reference.
    auto* recorded = pass.as<RecordingRenderPass>();

    // Red, green and blue differ, so a swap among them would be noticed.
    orix_color4f colour{1.0f, 0.5f, 0.25f, 1.0f};
    EXPECT_EQ(orixSetColorClearValue(pass.borrowHandle(), 2, colour), ORIX_OK);
    // Changing the caller's variable after the call must not alter what the pass received.
    colour.red = 0.0f;
    EXPECT_EQ(recorded->attachment, 2u);
    EXPECT_EQ(recorded->colour.red, 1.0f);
    EXPECT_EQ(recorded->colour.green, 0.5f);
    EXPECT_EQ(recorded->colour.blue, 0.25f);
    EXPECT_EQ(recorded->colour.alpha, 1.0f);

    EXPECT_EQ(orixSetDepthStencilClearValue(pass.borrowHandle(), orix_depth_stencil_value{0.75f, 3}), ORIX_OK);
    EXPECT_EQ(recorded->depthStencil.depth, 0.75f);
    EXPECT_EQ(recorded->depthStencil.stencil, 3u);
}

struct RecordingCommandList : OrixTest::Fake<orix::command_list> {
    orix_error drawElements(uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex,
        uint32_t baseInstance) override
    {
        // The vertex offset is signed but is stored with the unsigned arguments, so -4 becomes
        // 4294967292. The test converts its expected value in the same way.
        arguments = {indexCount, instanceCount, firstIndex, static_cast<uint32_t>(baseVertex), baseInstance};
        // An error rather than success, so the test can tell a forwarded result from a default of
        // 0.
        return ORIX_OUT_OF_BOUNDS;
    }
    std::vector<uint32_t> arguments;
};

TEST_F(OrixEntries, ArgumentsAndResultsPassUnchanged)
{
    orix::ref<orix::command_list> list = orix::makeObject<RecordingCommandList>();
    // The five numbers all differ, so any two arguments exchanged on the way would show.
    EXPECT_EQ(orixDrawElements(list.borrowHandle(), 36, 2, 6, -4, 1), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(
        list.as<RecordingCommandList>()->arguments, (std::vector<uint32_t>{36, 2, 6, static_cast<uint32_t>(-4), 1}));
}

TEST_F(OrixEntries, RequiredPointersGivenAsNullAreRefused)
{
    orix::ref<orix::immediate_renderer> renderer = orix::makeObject<OrixTest::Fake<orix::immediate_renderer>>();
    // The handle is borrowed, so renderer must stay alive while the cases run.
    const orix_immediate_renderer handle = renderer.borrowHandle();
    const float floats[16] = {};
    const uint32_t indices[3] = {};
    struct Case {
        const char* call;
        std::function<orix_error()> entry;
        // Whether the call should get through to the object or be refused by the entry.
        bool reachesRenderer;
    };
    // A null pointer is refused when data is needed: always for a matrix, and for bones, vertices
    // and indices when their count is above zero. With two bones null is refused, with none it
    // passes. The valid calls show that a refusal comes from the null pointer and not from the
    // other arguments.
    const Case cases[] = {
        {"load null matrix", [&] { return orixImmediateRendererLoadMatrix(handle, nullptr); }, false},
        {"load transposed null matrix", [&] { return orixImmediateRendererLoadTransposeMatrix(handle, nullptr); },
            false},
        {"multiply null matrix", [&] { return orixImmediateRendererMultiplyMatrix(handle, nullptr); }, false},
        {"multiply transposed null matrix",
            [&] { return orixImmediateRendererMultiplyTransposeMatrix(handle, nullptr); }, false},
        {"load matrix", [&] { return orixImmediateRendererLoadMatrix(handle, floats); }, true},
        {"two null bones", [&] { return orixImmediateRendererSetSkinBones(handle, 2, nullptr, 0); }, false},
        {"no bones", [&] { return orixImmediateRendererSetSkinBones(handle, 0, nullptr, 0); }, true},
        {"three null vertices", [&] { return orixBeginImmediateRendererMeshWithVertices(handle, 3, 12, 3, nullptr); },
            false},
        {"no vertices", [&] { return orixBeginImmediateRendererMeshWithVertices(handle, 0, 12, 3, nullptr); }, true},
        {"null colours", [&] { return orixSetImmediateRendererCurrentMeshColors(handle, 16, 4, nullptr); }, false},
        {"null normals", [&] { return orixSetImmediateRendererCurrentMeshNormals(handle, 12, 3, nullptr); }, false},
        {"null texture coordinates",
            [&] { return orixSetImmediateRendererCurrentMeshTexCoords(handle, 8, 2, nullptr); }, false},
        {"texture coordinates", [&] { return orixSetImmediateRendererCurrentMeshTexCoords(handle, 8, 2, floats); },
            true},
        {"six null indices",
            [&] {
                return orixImmediateRendererDrawElementsWithIndices(
                    handle, ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES, nullptr, 6, 1, 0, 0, 0);
            },
            false},
        {"three indices",
            [&] {
                return orixImmediateRendererDrawElementsWithIndices(
                    handle, ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES, indices, 3, 1, 0, 0, 0);
            },
            true},
    };
    auto* fake = renderer.as<OrixTest::Fake<orix::immediate_renderer>>();
    for (const Case& c : cases) {
        // The fake's counter keeps growing over the cases, so each one looks at the difference. A
        // refused call must leave it unchanged, which shows that the entry stopped before reaching
        // the object.
        const int callsBefore = fake->calls;
        EXPECT_EQ(c.entry(), c.reachesRenderer ? ORIX_OK : ORIX_NULL_POINTER) << c.call;
        EXPECT_EQ(fake->calls - callsBefore, c.reachesRenderer ? 1 : 0) << c.call;
    }
}

} // namespace
