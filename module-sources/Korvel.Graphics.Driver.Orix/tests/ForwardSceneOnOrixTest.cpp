// The engine's forward pipeline on the GPU driver, over the real driver library on the first
// Vulkan device (lavapipe on machines without a GPU): every pass of a frame runs on the GPU
// (shadow maps, the normal pre-pass, ambient occlusion, the shaded pass, the luminance chain
// with the auto-exposure dispatch and tone mapping) into an sRGB target that the test reads
// back, also at the scale users reach: thousands of objects, materials and water surfaces, tens
// of views, two engines on one device. The driver runs with its debug layer, whose complaints
// fail the test.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/testing/CapturedDescriptorTwo.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardSceneContent.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/WaterMaterial.hpp"
#include "Brevon.Runtime.Core/WaterRenderable.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Graphics::Driver::Orix {
namespace {

namespace Runtime = Brevon::Runtime;
namespace Forward = Brevon::Forward;
using Math::Float3;
using Math::Float4;

struct Rgb {
    int r, g, b;
};

// A scene renderer of the pipeline with an sRGB output target of its own that the test reads back.
struct ForwardView {
    Core::SharedPointer<Forward::ForwardSceneRenderer> renderer;
    Core::SharedPointer<Texture> output;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Rgb> image;

    // The last frame read back.
    void readBack()
    {
        std::vector<std::uint32_t> texels(std::size_t(width) * height);
        output->readTextureData(0, 0, width * 4, width * 4 * height, texels.data());
        image.clear();
        for (std::uint32_t texel : texels) // B, G, R, A in memory
            image.push_back({int(texel >> 16 & 0xff), int(texel >> 8 & 0xff), int(texel & 0xff)});
    }
    Rgb pixel(int x, int y) const { return image.at(std::size_t(y) * width + std::size_t(x)); }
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
        view = openView(*pipeline, camera, 320, 240);
    }
    void TearDown() override
    {
        if (device)
            device->getDefaultCommandQueue()->finishExecution();
        engine->releaseResourceCache();
        view = {};
        pipeline.reset();
        engine.reset();
        device.reset();
        const std::string errors = captured.text();
        EXPECT_EQ(errors.find("Vulkan validation"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("D3D12 ERROR"), std::string::npos) << errors;
    }

    ForwardView openView(Forward::ForwardSceneRenderingPipeline& on, const Core::SharedPointer<Runtime::Camera>& eye,
        std::uint32_t width, std::uint32_t height)
    {
        ForwardView opened{Core::staticPointerCast<Forward::ForwardSceneRenderer>(on.createSceneRenderer()),
            device->createTexture({TextureType::TwoDimensional, width, height, 1, 1, 1,
                Raster::PixelFormat::B8G8R8A8_UNORM_SRGB, TextureUsage::ColorAttachment | TextureUsage::CopySource,
                TextureUsage::ColorAttachment, HeapType::DeviceLocal, 1}),
            width, height, {}};
        EXPECT_TRUE(opened.output);
        const Core::SharedPointer<TextureView> views[] = {opened.output->getOrCreateFullView()};
        // Cleared magenta, which the tone-mapping pass covers everywhere.
        const RenderPassAttachmentDescription color{
            on.getColorBufferFormat(), 0, 0, AttachmentAction::Clear, AttachmentAction::Keep, {1.0f, 0.0f, 1.0f, 1.0f}};
        opened.renderer->setFramebufferAndRenderPass(
            device->createFramebuffer({std::int32_t(width), std::int32_t(height)}, views, {}),
            device->createRenderPass({&color, 1}, nullptr));
        opened.renderer->setExtent(width, height);
        opened.renderer->setCamera(eye);
        return opened;
    }

    // One frame on the GPU, read back.
    void renderFrame()
    {
        view.renderer->prepare();
        view.renderer->record();
        ASSERT_EQ(engine->pendingCommandListCount(), 1u);
        engine->submitPendingCommandLists();
        device->getDefaultCommandQueue()->finishExecution();
        view.readBack();
    }

    // The pixel that shows a world-space point of the main layer.
    Rgb at(Float3 world) const
    {
        const CameraStateData& state = view.renderer->mainLayerState().cameraState;
        const Float4 clip = state.projectionMatrix * (state.inverseMatrix * Float4{world.x, world.y, world.z, 1.0f});
        const Float4 ndc{clip.x / clip.w, clip.y / clip.w, clip.z / clip.w, 1.0f};
        const Float4 texture = engine->getNdcToTextureMatrix() * ndc;
        return pixel(int(texture.x * float(view.width)), int(texture.y * float(view.height)));
    }
    Rgb pixel(int x, int y) const { return view.pixel(x, y); }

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

    // Lit by a white hemisphere only: a white surface shows its ambient occlusion.
    void lightWithWhiteAmbient()
    {
        scene->groundLighting = {1.0f, 1.0f, 1.0f};
        scene->skyLighting = {1.0f, 1.0f, 1.0f};
    }

    // Looks along -z from a distance at which a grid of cells 1 apart, columns wide and rows
    // high and centred on the origin, fills the view.
    void frameGrid(int columns, int rows)
    {
        const float halfHeight = std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
        const float aspect = float(view.width) / float(view.height);
        const float distance =
            1.05f * std::max(float(rows) * 0.5f / halfHeight, float(columns) * 0.5f / (halfHeight * aspect));
        camera->setPosition(0.0f, 0.0f, distance);
    }
    static Float3 gridCell(int index, int columns, int rows)
    {
        return {
            float(index % columns) - float(columns - 1) * 0.5f, float(index / columns) - float(rows - 1) * 0.5f, 0.0f};
    }

    using CameraStateData = Forward::CameraStateData;

    Testing::CapturedDescriptorTwo captured;
    Core::SharedPointer<RenderingDevice> device;
    Core::SharedPointer<Runtime::Engine> engine = Runtime::Engine::create();
    Core::SharedPointer<Runtime::Scene> scene = Runtime::Scene::create();
    Core::SharedPointer<Runtime::Camera> camera = Runtime::Camera::create();
    Core::SharedPointer<Forward::ForwardSceneRenderingPipeline> pipeline =
        Forward::ForwardSceneRenderingPipeline::create();
    ForwardView view;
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
    expectNear(pixel(int(view.width / 2), int(view.height / 2)), {155, 155, 77}, 6, "the lit square's centre");
    // Left of the square the background, cleared black; the face's upper left corner, nearer
    // the light, is brighter than its lower right.
    expectNear(pixel(8, int(view.height / 2)), {0, 0, 0}, 2, "the background");
    const Rgb upperLeft = at({-0.4f, 0.4f, 0.5f});
    const Rgb lowerRight = at({0.4f, -0.4f, 0.5f});
    EXPECT_GT(upperLeft.r, lowerRight.r + 20);
    EXPECT_EQ(view.renderer->getRenderedObjectCount(), 1u);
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
    ASSERT_EQ(view.renderer->shadowViewCount, kind.shadowViews);
    const Rgb shadowedWith = at(shadowed);
    const Rgb litWith = at(lit);

    light->setCastShadows(false);
    renderFrame();
    ASSERT_EQ(view.renderer->shadowViewCount, 0u);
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

// A floor, a side wall and a back wall, flat and white under a white hemisphere: where nothing
// stands near them, ambient occlusion leaves each of them white, whichever way it faces.
TEST_F(ForwardSceneOnOrix, FlatSurfacesOfEveryOrientationAreUnoccluded)
{
    lightWithWhiteAmbient();
    addSlab({0.0f, -0.2f, 0.0f}, {8.0f, 0.2f, 8.0f});  // floor, top at y = 0
    addSlab({0.0f, -0.2f, -4.0f}, {8.0f, 5.0f, 0.2f}); // back wall, front at z = -3.9
    addSlab({-4.0f, -0.2f, 0.0f}, {0.2f, 5.0f, 8.0f}); // side wall, front at x = -3.9
    camera->rotateYDegrees(35.0f);
    camera->rotateXDegrees(-20.0f);
    camera->setPosition(1.5f, 1.8f, 1.5f);
    renderFrame();

    const struct {
        const char* name;
        Float3 point;
    } surfaces[] = {
        {"floor", {-1.5f, 0.0f, -1.0f}}, {"back wall", {-1.0f, 1.6f, -3.9f}}, {"side wall", {-3.9f, 1.2f, -1.0f}}};
    for (const auto& surface : surfaces)
        expectNear(at(surface.point), {255, 255, 255}, 4, surface.name);
}

// Two engines on one device share the signature of their pipelines, and each draws its scene.
TEST_F(ForwardSceneOnOrix, TwoEnginesAndTwoPipelinesOnOneDevice)
{
    const auto otherEngine = Runtime::Engine::create();
    ASSERT_TRUE(otherEngine->setupWith({}, device));
    const auto otherScene = Runtime::Scene::create();
    const auto otherCamera = Runtime::Camera::create();
    otherScene->engine = otherEngine;
    otherScene->add(otherCamera);
    const auto otherPipeline = Forward::ForwardSceneRenderingPipeline::create();
    otherPipeline->initializeWithEngine(otherEngine);
    otherPipeline->setScene(otherScene);
    EXPECT_EQ(otherPipeline->shaderSignature, pipeline->shaderSignature);
    ForwardView other = openView(*otherPipeline, otherCamera, 64, 48);

    for (const auto& [into, eye] : {std::pair{scene, camera}, std::pair{otherScene, otherCamera}}) {
        into->groundLighting = into->skyLighting = {1.0f, 1.0f, 1.0f};
        Brevon::Forward::Testing::addBox(into->engine, *into->getMainLayer(), {0.0f, 0.0f, 0.0f});
        eye->translateByZ(3.0f);
    }
    other.renderer->prepare();
    other.renderer->record();
    otherEngine->submitPendingCommandLists();
    renderFrame();
    other.readBack();
    // The box's front face at the centre of both, the background beside it.
    expectNear(pixel(int(view.width / 2), int(view.height / 2)), {255, 255, 255}, 4, "the first engine's box");
    expectNear(other.pixel(32, 24), {255, 255, 255}, 4, "the second engine's box");
    expectNear(other.pixel(2, 24), {0, 0, 0}, 2, "the second engine's background");

    device->getDefaultCommandQueue()->finishExecution();
    other = {};
    otherEngine->releaseResourceCache();
}

// Ten thousand boxes in a grid, one render object each: every box is drawn at its own place,
// with nothing in the gaps between them.
TEST_F(ForwardSceneOnOrix, TenThousandBoxesAreEachDrawnAtTheirOwnPlace)
{
    constexpr int columns = 125, rows = 80;
    view = openView(*pipeline, camera, 750, 480);
    lightWithWhiteAmbient();
    frameGrid(columns, rows);
    auto builder = Runtime::MeshBuilder::createAndBind(engine);
    builder->addBox(0.4f, 0.4f, 0.4f);
    const Core::SharedPointer<Runtime::Renderable> box = builder->finish();
    for (int i = 0; i < columns * rows; ++i) {
        const auto node = Runtime::SceneNode::create();
        node->setRenderable(box);
        const Float3 cell = gridCell(i, columns, rows);
        node->setPosition(cell.x, cell.y, cell.z);
        scene->add(node);
    }
    renderFrame();
    ASSERT_EQ(view.renderer->getRenderedObjectCount(), std::uint64_t(columns * rows));

    int missing = 0, stray = 0;
    for (int i = 0; i < columns * rows; ++i) {
        const Float3 cell = gridCell(i, columns, rows);
        missing += at(cell).g < 100 ? 1 : 0;
        stray += at({cell.x + 0.5f, cell.y + 0.5f, cell.z}).g > 30 ? 1 : 0;
    }
    EXPECT_EQ(missing, 0) << "boxes not drawn at their place";
    EXPECT_EQ(stray, 0) << "gaps drawn over";
}

// Five thousand boxes, each with a material of its own in red, green or blue by turns: every box
// shows its own colour.
TEST_F(ForwardSceneOnOrix, FiveThousandMaterialsEachColourTheirOwnBox)
{
    constexpr int columns = 100, rows = 50;
    view = openView(*pipeline, camera, 600, 300);
    lightWithWhiteAmbient();
    frameGrid(columns, rows);
    const Float4 colours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    auto builder = Runtime::MeshBuilder::createAndBind(engine);
    for (int i = 0; i < columns * rows; ++i) {
        const auto material = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
        material->setBaseColor(colours[i % 3]);
        builder->currentMaterial = material;
        const Float3 cell = gridCell(i, columns, rows);
        builder->setCurrentTranslation(cell.x, cell.y, cell.z);
        builder->addBox(0.5f, 0.5f, 0.5f);
    }
    const auto node = Runtime::SceneNode::create();
    node->setRenderable(builder->finish());
    scene->add(node);
    renderFrame();

    int wrong = 0;
    for (int i = 0; i < columns * rows; ++i) {
        const Rgb shown = at(gridCell(i, columns, rows));
        const int channels[3] = {shown.r, shown.g, shown.b};
        const int own = channels[i % 3];
        wrong += own < 200 || channels[(i + 1) % 3] > own - 100 || channels[(i + 2) % 3] > own - 100 ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
}

// A thousand water surfaces, each with its own wave block and render object, seen from above.
TEST_F(ForwardSceneOnOrix, AThousandWaterRenderablesAreEachDrawn)
{
    constexpr int columns = 40, rows = 25;
    view = openView(*pipeline, camera, 320, 200);
    lightWithWhiteAmbient();
    const auto material = Runtime::WaterMaterial::createAndBind(engine);
    material->setBaseColor({0.0f, 0.0f, 1.0f, 1.0f});
    auto builder = Runtime::MeshBuilder::createAndBind(engine);
    builder->currentMaterial = material;
    builder->addGridPlane({0.6f, 0.6f}, 2);
    const auto surface = Core::dynamicPointerCast<Runtime::MeshRenderable>(builder->finish());
    ASSERT_TRUE(surface);
    for (int i = 0; i < columns * rows; ++i) {
        auto water = Runtime::WaterRenderable::create();
        water->setMeshRenderable(surface);
        const auto node = Runtime::SceneNode::create();
        node->setRenderable(water);
        const Float3 cell = gridCell(i, columns, rows);
        node->setPosition(cell.x, 0.0f, -cell.y); // on the ground, rows away from the camera
        scene->add(node);
    }
    frameGrid(columns, rows);
    const float height = camera->getTransform().translation().z;
    camera->rotateXDegrees(-90.0f); // looking down
    camera->setPosition(0.0f, height, 0.0f);
    renderFrame();

    int missing = 0;
    for (int i = 0; i < columns * rows; ++i) {
        const Float3 cell = gridCell(i, columns, rows);
        missing += at({cell.x, 0.0f, -cell.y}).b < 60 ? 1 : 0;
    }
    EXPECT_EQ(missing, 0);
    expectNear(at({0.5f, 0.0f, -0.5f}), {0, 0, 0}, 2, "between the surfaces");
}

// Sixty-four views of one pipeline, each with its own renderer and targets, record one frame
// together; every one of them shows the box.
TEST_F(ForwardSceneOnOrix, SixtyFourViewsEachShowTheScene)
{
    lightWithWhiteAmbient();
    Brevon::Forward::Testing::addBox(engine, *scene->getMainLayer(), {0.0f, 0.0f, 0.0f});
    camera->translateByZ(3.0f);
    std::vector<ForwardView> views;
    for (int i = 0; i < 64; ++i)
        views.push_back(openView(*pipeline, camera, 16, 16));
    for (ForwardView& each : views) {
        each.renderer->prepare();
        each.renderer->record();
    }
    ASSERT_EQ(engine->pendingCommandListCount(), 64u);
    engine->submitPendingCommandLists();
    device->getDefaultCommandQueue()->finishExecution();
    int blank = 0;
    for (ForwardView& each : views) {
        each.readBack();
        blank += each.pixel(8, 8).r < 200 || each.pixel(0, 8).r > 10 ? 1 : 0;
    }
    EXPECT_EQ(blank, 0);
}

// Targets past what the device makes are refused: the renderer raises, naming the first one.
TEST_F(ForwardSceneOnOrix, ARefusedTargetRaisesWithItsName)
{
    try {
        view.renderer->setExtent(100000, 100000);
        FAIL() << "no error";
    } catch (const Core::Error& error) {
        EXPECT_EQ(error.messageView(), "Failed to create the depth target");
    }
    view.renderer->record();
    EXPECT_EQ(engine->pendingCommandListCount(), 0u) << "nothing recorded without targets";
    view.renderer->setExtent(320, 240);
    renderFrame();
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
