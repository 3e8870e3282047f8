// The engine's forward pipeline on the GPU driver, over the real driver library on the first
// Vulkan device (lavapipe on machines without a GPU): every pass of a frame runs on the GPU
// (shadow maps, the normal pre-pass, ambient occlusion, the shaded pass, the luminance chain
// with the auto-exposure dispatch and tone mapping) into an sRGB target that the test reads
// back. The driver runs with its debug layer, whose complaints fail the test.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/testing/CapturedDescriptorTwo.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardSceneContent.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Korvel::Graphics::Driver::Orix {
namespace {

namespace Runtime = Brevon::Runtime;
namespace Forward = Brevon::Forward;
using Math::Float3;
using Math::Float4;

constexpr std::uint32_t width = 320;
constexpr std::uint32_t height = 240;

struct Rgb {
    int r, g, b;
};

class ForwardSceneOnOrix : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
        setenv("ORIX_DEBUG", "1", 1);
        device = orixGraphicsDriver().getMainDevice();
        ASSERT_TRUE(device) << "no Vulkan device through the driver library";
        ASSERT_TRUE(engine->setupWith({}, device));
        scene->engine = engine;
        scene->add(camera);
        pipeline->initializeWithEngine(engine);
        pipeline->setScene(scene);
        renderer = Core::staticPointerCast<Forward::ForwardSceneRenderer>(pipeline->createSceneRenderer());

        output = device->createTexture({TextureType::TwoDimensional, width, height, 1, 1, 1,
            Raster::PixelFormat::B8G8R8A8_UNORM_SRGB, TextureUsage::ColorAttachment | TextureUsage::CopySource,
            TextureUsage::ColorAttachment, HeapType::DeviceLocal, 1});
        ASSERT_TRUE(output);
        const Core::SharedPointer<TextureView> views[] = {output->getOrCreateFullView()};
        // Cleared magenta, which the tone-mapping pass covers everywhere.
        const RenderPassAttachmentDescription color{pipeline->getColorBufferFormat(), 0, 0, AttachmentAction::Clear,
            AttachmentAction::Keep, {1.0f, 0.0f, 1.0f, 1.0f}};
        renderer->setFramebufferAndRenderPass(
            device->createFramebuffer({width, height}, views, {}), device->createRenderPass({&color, 1}, nullptr));
        renderer->setExtent(width, height);
        renderer->setCamera(camera);
    }
    void TearDown() override
    {
        if (device)
            device->getDefaultCommandQueue()->finishExecution();
        engine->releaseResourceCache();
        renderer.reset();
        pipeline.reset();
        engine.reset();
        device.reset();
        const std::string errors = captured.text();
        EXPECT_EQ(errors.find("validation error"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("D3D12 ERROR"), std::string::npos) << errors;
    }

    // One frame on the GPU, read back.
    void renderFrame()
    {
        renderer->prepare();
        renderer->record();
        ASSERT_EQ(engine->pendingCommandListCount(), 1u);
        engine->submitPendingCommandLists();
        device->getDefaultCommandQueue()->finishExecution();
        std::vector<std::uint32_t> texels(width * height);
        output->readTextureData(0, 0, width * 4, width * 4 * height, texels.data());
        image.clear();
        for (std::uint32_t texel : texels) // B, G, R, A in memory
            image.push_back({int(texel >> 16 & 0xff), int(texel >> 8 & 0xff), int(texel & 0xff)});
    }

    // The pixel that shows a world-space point of the main layer.
    Rgb at(Float3 world) const
    {
        const CameraStateData& state = renderer->mainLayerState().cameraState;
        const Float4 clip = state.projectionMatrix * (state.inverseMatrix * Float4{world.x, world.y, world.z, 1.0f});
        const Float4 ndc{clip.x / clip.w, clip.y / clip.w, clip.z / clip.w, 1.0f};
        const Float4 texture = engine->getNdcToTextureMatrix() * ndc;
        return pixel(int(texture.x * float(width)), int(texture.y * float(height)));
    }
    Rgb pixel(int x, int y) const { return image.at(std::size_t(y) * width + std::size_t(x)); }

    // A box of the given sides with its base centred on a point.
    void addSlab(Float3 base, Float3 sides)
    {
        const auto builder = Runtime::MeshBuilder::createAndBind(engine);
        builder->addBox(sides.x, sides.y, sides.z);
        const auto node = Runtime::SceneNode::create();
        node->setRenderable(builder->finish());
        node->setPosition(base.x, base.y + sides.y * 0.5f, base.z);
        scene->add(node);
    }

    using CameraStateData = Forward::CameraStateData;

    Testing::CapturedDescriptorTwo captured;
    Core::SharedPointer<RenderingDevice> device;
    Core::SharedPointer<Runtime::Engine> engine = Runtime::Engine::create();
    Core::SharedPointer<Runtime::Scene> scene = Runtime::Scene::create();
    Core::SharedPointer<Runtime::Camera> camera = Runtime::Camera::create();
    Core::SharedPointer<Forward::ForwardSceneRenderingPipeline> pipeline =
        Forward::ForwardSceneRenderingPipeline::create();
    Core::SharedPointer<Forward::ForwardSceneRenderer> renderer;
    Core::SharedPointer<Texture> output;
    std::vector<Rgb> image;
};

void expectNear(Rgb actual, Rgb expected, int tolerance, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

// The cube scene: a unit box, the camera 3 along z, a yellow point light of radius 4.
TEST_F(ForwardSceneOnOrix, TheCubeSceneShowsALitSquareOnTheBackground)
{
    Brevon::Forward::Testing::addBox(engine, *scene->getMainLayer(), {0.0f, 0.0f, 0.0f});
    const auto light = Brevon::Forward::Testing::addLight(*scene->getMainLayer(), {-1.5f, 1.5f, 1.6f});
    light->setRadius(4.0f);
    light->setColor({5.0f, 5.0f, 0.0f, 1.0f});
    camera->translateByZ(3.0f);
    renderFrame();

    // The front face at its centre, by hand: the hemisphere's middle (0.075) plus the light's
    // diffuse and GGX terms at N.L 0.46 and falloff 0.113 (0.255 in red and green), linear
    // tone mapping at exposure 1, sRGB-encoded on store.
    expectNear(pixel(width / 2, height / 2), {155, 155, 77}, 6, "the lit square's centre");
    // Left of the square the background, cleared black; the face's upper left corner, nearer
    // the light, is brighter than its lower right.
    expectNear(pixel(8, height / 2), {0, 0, 0}, 2, "the background");
    const Rgb upperLeft = at({-0.4f, 0.4f, 0.5f});
    const Rgb lowerRight = at({0.4f, -0.4f, 0.5f});
    EXPECT_GT(upperLeft.r, lowerRight.r + 20);
    EXPECT_EQ(renderer->getRenderedObjectCount(), 1u);
}

// A box on a floor, lit from the upper left by a light that casts a shadow, with auto exposure
// on: the floor right of the box lies in its shadow. A spot light draws one shadow map, a
// directional light four cascades.
struct ShadowingLight {
    const char* name;
    Runtime::LightType type;
    std::uint64_t shadowViews;
    float intensity;
};

class ForwardSceneShadowOnOrix : public ForwardSceneOnOrix, public ::testing::WithParamInterface<ShadowingLight> { };

TEST_P(ForwardSceneShadowOnOrix, TheFloorBehindTheBoxIsDarkerOnlyWithTheShadowMap)
{
    const ShadowingLight& kind = GetParam();
    addSlab({0.0f, -0.1f, 0.0f}, {6.0f, 0.1f, 6.0f});
    addSlab({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    const auto light = Brevon::Forward::Testing::addLight(*scene->getMainLayer(), {0.0f, 0.0f, 0.0f}, kind.type, true);
    if (kind.type == Runtime::LightType::Spot) {
        light->rotateXDegrees(-90.0f); // looking down
        light->setPosition(-1.2f, 3.0f, 0.0f);
        light->setRadius(8.0f);
    } else {
        // Towards the light: up 50 degrees from the floor, to the left.
        light->rotateXDegrees(-50.0f);
        light->rotateYDegrees(-90.0f);
    }
    const float intensity = kind.intensity;
    light->setColor({intensity, intensity, intensity, 1.0f});
    camera->rotateXDegrees(-26.5f);
    camera->setPosition(0.0f, 2.0f, 4.0f);
    camera->enableAutoExposure();

    const Float3 shadowed{1.0f, 0.0f, 0.3f};
    const Float3 lit{-1.6f, 0.0f, 0.6f};
    renderFrame();
    ASSERT_EQ(renderer->shadowViewCount, kind.shadowViews);
    const Rgb shadowedWith = at(shadowed);
    const Rgb litWith = at(lit);

    light->setCastShadows(false);
    renderFrame();
    ASSERT_EQ(renderer->shadowViewCount, 0u);
    const Rgb shadowedWithout = at(shadowed);
    const Rgb litWithout = at(lit);

    EXPECT_GT(litWith.g, shadowedWith.g + 40) << "the shadowed floor is darker than the lit floor";
    EXPECT_GT(shadowedWithout.g, shadowedWith.g + 40) << "without the shadow map that floor is lit";
    // Where nothing stands between the floor and the light, the shadow map changes nothing.
    expectNear(litWith, litWithout, 8, "the lit floor");
}

INSTANTIATE_TEST_SUITE_P(Lights, ForwardSceneShadowOnOrix,
    ::testing::Values(ShadowingLight{"spot", Runtime::LightType::Spot, 1, 6.0f},
        ShadowingLight{"directional", Runtime::LightType::Directional, 4, 0.6f}),
    [](const ::testing::TestParamInfo<ShadowingLight>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
