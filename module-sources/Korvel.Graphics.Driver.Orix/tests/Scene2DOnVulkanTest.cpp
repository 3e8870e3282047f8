// 2D trees drawn by the GPU driver on the real driver library (lavapipe on machines without a
// GPU) and compared with the software canvas's drawing of the same tree: offscreen through the
// Scene2D renderer, and into an X window through the window's GPU canvas renderer, read back
// from the X server. The driver runs with its debug layer, whose complaints fail the test.
#include "Korvel.Graphics.Driver.Orix/GpuCanvasRenderer.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/testing/CapturedDescriptorTwo.hpp"

#include "SizedGlyphFace.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DClipRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTexturedRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// Last: Xlib's macros (None, Always, ...) would stand for names in the headers above.
#include "Korvel.Graphics.WindowSystem.SDL2/testing/XWindowPicture.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

using Core::SharedPointer;
using Math::Color;
using Math::Rectangle;
using Scene2D::Scene2DNode;

constexpr std::uint32_t targetFormat = Raster::PixelFormat::B8G8R8A8_UNORM_SRGB;
constexpr Color clearColor{0.02f, 0.02f, 0.1f, 1};

// Pixels in B, G, R, A byte order, rows tightly packed.
struct Picture {
    Math::Int2 extent;
    std::vector<std::uint8_t> bytes;
};

Picture softCanvasPicture(const SharedPointer<Scene2DNode>& tree, Math::Int2 extent)
{
    const SharedPointer<Raster::Form> form = Raster::Form::create(extent, targetFormat);
    Scene2D::SoftCanvasTarget target(Raster::PixelSurface::fromForm(*form));
    Scene2D::drawScene2DTree(target, clearColor, tree);
    Picture picture{extent, {}};
    for (std::int32_t y = 0; y < extent.y; ++y)
        picture.bytes.insert(picture.bytes.end(), form->row(y), form->row(y) + 4 * extent.x);
    return picture;
}

void writePpm(const Picture& picture, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.extent.x << " " << picture.extent.y << "\n255\n";
    for (std::uint64_t i = 0; i < picture.bytes.size(); i += 4)
        out << char(picture.bytes[i + 2]) << char(picture.bytes[i + 1]) << char(picture.bytes[i]);
}

// Pixels whose colour channels differ by more than a slight and by more than a large amount.
struct Differences {
    std::uint64_t slight = 0;
    std::uint64_t large = 0;
};

Differences differencesBetween(const Picture& gpu, const Picture& soft, int slight, int large = 128)
{
    EXPECT_EQ(gpu.extent, soft.extent);
    EXPECT_EQ(gpu.bytes.size(), soft.bytes.size());
    Differences differences;
    for (std::uint64_t i = 0; i + 4 <= std::min(gpu.bytes.size(), soft.bytes.size()); i += 4) {
        int most = 0;
        for (std::uint64_t c = 0; c < 3; ++c)
            most = std::max(most, std::abs(int(gpu.bytes[i + c]) - int(soft.bytes[i + c])));
        differences.slight += most > slight;
        differences.large += most > large;
    }
    return differences;
}

// The software canvas places glyphs at whole pixels and the GPU at their exact pen position,
// so glyph edges differ slightly (a few hundred pixels of the test tree); everything else
// matches within the slight amount.
bool sameTreePicture(const Differences& differences)
{
    return differences.slight <= 400 && differences.large <= 20;
}

// Both pictures beside the test, to look at when they differ.
void keepForInspection(const Picture& gpu, const Picture& soft, const std::string& name)
{
    writePpm(gpu, name + ".gpu.ppm");
    writePpm(soft, name + ".soft.ppm");
}

// Rectangles (one a gradient), a border, a triangle, a clip, text, and text under a clip and a
// translation, all on whole pixels.
SharedPointer<Scene2DNode> testTree(const SharedPointer<Raster::FontFace>& face)
{
    auto tree = Scene2D::Scene2DContainerNode::create();
    tree->addChild(Scene2D::Scene2DRectangleNode::create(Rectangle::minMax({8, 8}, {72, 48}), {0.8f, 0.1f, 0.1f, 1}));
    tree->addChild(Scene2D::Scene2DRectangleNode::createVerticalGradient(
        Rectangle::minMax({80, 8}, {152, 48}), {0.1f, 0.8f, 0.2f, 1}, {0.1f, 0.2f, 0.9f, 1}));
    tree->addChild(
        Scene2D::Scene2DBorderRectangleNode::createOnePixel(Rectangle::minMax({4, 56}, {76, 116}), {1, 1, 0, 1}));
    tree->addChild(Scene2D::Scene2DTriangleNode::create(
        {88, 60}, {1, 0, 0, 1}, {152, 60}, {0, 1, 0, 1}, {120, 112}, {0, 0, 1, 1}));
    tree->addChild(Scene2D::Scene2DClipRectangleNode::create(Rectangle::minMax({12, 64}, {40, 84}),
        Scene2D::Scene2DRectangleNode::create(Rectangle::minMax({0, 0}, {160, 120}), {0.9f, 0.2f, 0.9f, 1})));
    const char greeting[] = "Korvel 2D";
    tree->addChild(Scene2D::Scene2DTextNode::createAtPoint(greeting, sizeof greeting - 1, {8, 86}, face, {1, 1, 1, 1}));
    const char cut[] = "clipped text";
    tree->addChild(Scene2D::Scene2DClipRectangleNode::create(Rectangle::minMax({8, 100}, {60, 108}),
        Scene2D::Scene2DTransformNode::createTranslation(
            {2, 0}, Scene2D::Scene2DTextNode::createAtPoint(cut, sizeof cut - 1, {6, 98}, face, {1, 0.9f, 0.5f, 1}))));
    return tree;
}

SharedPointer<Raster::FontFace> dejaVuSans(std::uint32_t size)
{
    // Sized faces live as long as their typeface.
    static const SharedPointer<FreeType::FreeTypeFontFace> typeface =
        FreeType::FreeTypeFontFace::openFile("resources/fonts/dejavu/ttf/DejaVuSans.ttf");
    return typeface ? typeface->faceForSize(size) : nullptr;
}

class Scene2DOnVulkanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
        setenv("ORIX_DEBUG", "1", 1);
        device = orixGraphicsDriver().getMainDevice();
        ASSERT_TRUE(device) << "no Vulkan device through the driver library";
        face = dejaVuSans(14);
        ASSERT_TRUE(face) << "DejaVuSans.ttf not found under the working directory";
    }
    void TearDown() override
    {
        if (device)
            device->finishExecution();
        device.reset();
        const std::string errors = captured.text();
        EXPECT_EQ(errors.find("validation error"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("D3D12 ERROR"), std::string::npos) << errors;
    }

    // One frame of the Scene2D renderer into a texture of the target format, read back.
    Picture gpuPicture(const SharedPointer<Scene2DNode>& tree, Math::Int2 extent)
    {
        const auto target = device->createTexture({TextureType::TwoDimensional, std::uint32_t(extent.x),
            std::uint32_t(extent.y), 1, 1, 1, targetFormat, TextureUsage::ColorAttachment | TextureUsage::CopySource,
            TextureUsage::ColorAttachment, HeapType::DeviceLocal, 1});
        EXPECT_TRUE(target);
        if (!target)
            return {};
        const SharedPointer<TextureView> views[] = {target->getOrCreateFullView()};
        const RenderPassAttachmentDescription color{
            targetFormat, 1, 0, AttachmentAction::Clear, AttachmentAction::Keep, clearColor};
        const auto framebuffer = device->createFramebuffer(extent, views, {});
        const auto pass = device->createRenderPass({&color, 1}, nullptr);
        const auto allocator =
            device->createCommandAllocator(CommandListType::Direct, device->getDefaultCommandQueue());
        const auto tracker = device->createStateTracker(CommandListType::Direct, allocator);
        EXPECT_TRUE(framebuffer && pass && tracker);
        if (!framebuffer || !pass || !tracker)
            return {};

        const auto renderer = Scene2DMeshRenderer::create(device, extent);
        renderer->setStateTracker(tracker);
        tracker->beginRenderPass(pass, framebuffer, false);
        tracker->setViewport({{0, 0}, extent});
        tracker->setScissor({{0, 0}, extent});
        renderer->render(tree);
        tracker->endRenderPass();
        tracker->close();
        device->getDefaultCommandQueue()->addCommandList(tracker);
        device->getDefaultCommandQueue()->finishExecution();

        Picture picture{extent, std::vector<std::uint8_t>(std::uint64_t(extent.x) * extent.y * 4)};
        target->readTextureData(0, 0, std::uint64_t(extent.x) * 4, picture.bytes.size(), picture.bytes.data());
        return picture;
    }

    Testing::CapturedDescriptorTwo captured;
    SharedPointer<RenderingDevice> device;
    SharedPointer<Raster::FontFace> face;
};

TEST_F(Scene2DOnVulkanTest, ATreeDrawnOffscreenMatchesTheSoftwareCanvas)
{
    const auto tree = testTree(face);
    const Math::Int2 extent{160, 120};
    const Picture gpu = gpuPicture(tree, extent);
    const Picture soft = softCanvasPicture(tree, extent);
    const Differences differences = differencesBetween(gpu, soft, 8);
    EXPECT_TRUE(sameTreePicture(differences))
        << differences.slight << " pixels differ, " << differences.large << " much";
    if (!sameTreePicture(differences))
        keepForInspection(gpu, soft, "Scene2DOffscreen");

    // The clip holds the full-size rectangle to its own bounds.
    auto at = [&](int x, int y) { return &gpu.bytes[(std::uint64_t(y) * extent.x + x) * 4]; };
    EXPECT_GT(at(20, 70)[2], 200) << "red inside the clip";
    EXPECT_LT(at(50, 70)[2], 60) << "red outside the clip";
}

TEST_F(Scene2DOnVulkanTest, AParagraphPastWhat16BitIndicesAddressDrawsEveryGlyph)
{
    // 130 lines of 130 one-texel glyphs two pixels apart: 16 900 glyphs, 67 600 vertices.
    const auto glyphs = Core::makeSharedObject<SizedGlyphFace>();
    glyphs->sizes = {{'x', {1, 1}}};
    glyphs->height = 2;
    std::string text;
    for (int line = 0; line < 130; ++line)
        text += std::string(130, 'x') + "\n";
    const auto tree = Scene2D::Scene2DTextNode::create(text.data(), text.size(), Rectangle::point({0, 1}), glyphs,
        {1, 1, 1, 1}, Raster::TextLayoutState::startingAt({0, 1}));
    const Math::Int2 extent{264, 264};
    const Picture gpu = gpuPicture(tree, extent);
    const Picture soft = softCanvasPicture(tree, extent);
    // Every glyph at a whole pixel: the same picture.
    EXPECT_EQ(differencesBetween(gpu, soft, 2).slight, 0u);
    // The last glyph: pen (258, 259) plus the glyph's offset (1, -1).
    EXPECT_GT(gpu.bytes[(std::uint64_t(258) * extent.x + 259) * 4], 100);
}

TEST_F(Scene2DOnVulkanTest, TexturedRectanglesSampleTheirTextureAndAClipOutsideTheTargetDrawsNothing)
{
    // A 4 x 4 texture of 2 x 2 blocks, red, green / blue, white: filtering inside a block sees
    // one colour.
    const std::uint32_t blocks[2][2] = {{0xff0000ff, 0xff00ff00}, {0xffff0000, 0xffffffff}};
    std::uint32_t texels[16];
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texels[y * 4 + x] = blocks[y / 2][x / 2];
    const auto texture =
        device->createTexture({TextureType::TwoDimensional, 4, 4, 1, 1, 1, Raster::PixelFormat::R8G8B8A8_UNORM,
            TextureUsage::Sampled | TextureUsage::CopyDestination, TextureUsage::Sampled, HeapType::DeviceLocal, 1});
    ASSERT_TRUE(texture);
    texture->uploadTextureData(0, 0, 16, 64, texels);
    const auto image = Core::makeSharedObject<TextureImage>(texture, texture->getOrCreateFullView());

    auto tree = Scene2D::Scene2DContainerNode::create();
    tree->addChild(Scene2D::Scene2DTexturedRectangleNode::create(image, Rectangle::minMax({0, 0}, {32, 32})));
    tree->addChild(Scene2D::Scene2DTexturedRectangleNode::create(image, Rectangle::minMax({32, 0}, {64, 32})));
    // Its scissor is empty, not a rectangle of negative coordinates.
    tree->addChild(Scene2D::Scene2DClipRectangleNode::create(Rectangle::minMax({-40, -40}, {-8, -8}),
        Scene2D::Scene2DRectangleNode::create(Rectangle::minMax({0, 0}, {64, 32}), {1, 1, 0, 1})));
    const Picture gpu = gpuPicture(tree, {64, 32});
    auto rgbAt = [&](int x, int y) {
        const std::uint8_t* p = &gpu.bytes[(std::uint64_t(y) * 64 + x) * 4];
        return std::vector<int>{p[2], p[1], p[0]};
    };
    for (int left : {0, 32}) {
        EXPECT_EQ(rgbAt(left + 8, 8), (std::vector<int>{255, 0, 0})) << left;
        EXPECT_EQ(rgbAt(left + 24, 8), (std::vector<int>{0, 255, 0})) << left;
        EXPECT_EQ(rgbAt(left + 8, 24), (std::vector<int>{0, 0, 255})) << left;
        EXPECT_EQ(rgbAt(left + 24, 24), (std::vector<int>{255, 255, 255})) << left;
    }
}

// The tree in a window on the display, drawn by the canvas renderer the window hands out.
class Scene2DInAWindowTest : public Scene2DOnVulkanTest {
protected:
    void SetUp() override
    {
        Scene2DOnVulkanTest::SetUp();
        if (HasFatalFailure())
            return;
        system = WindowSystem::SDL2::openWindowSystem("x11");
        if (!system)
            GTEST_SKIP() << "no display: " << SDL_GetError();
    }
    void TearDown() override
    {
        if (window)
            window->destroy();
        window.reset();
        system.reset();
        Scene2DOnVulkanTest::TearDown();
    }

    // What the X server shows of the window, as BGRA bytes.
    Picture screenshot()
    {
        Picture picture{window->getSize(), {}};
        for (std::uint32_t pixel :
            WindowSystem::SDL2::readXWindowPixels(window->sdlWindow(), picture.extent.x, picture.extent.y))
            picture.bytes.insert(picture.bytes.end(),
                {std::uint8_t(pixel), std::uint8_t(pixel >> 8), std::uint8_t(pixel >> 16), std::uint8_t(255)});
        return picture;
    }

    SharedPointer<WindowSystem::SDL2::SdlWindowSystem> system;
    SharedPointer<WindowSystem::SDL2::SdlWindow> window;
};

TEST_F(Scene2DInAWindowTest, TheWindowShowsWhatTheSoftwareCanvasDrawsOfTheSameTree)
{
    window = WindowSystem::SDL2::openWindow(*system, {160, 120}, false);
    ASSERT_TRUE(window);
    // Other tests of this suite take turns in the corner.
    WindowSystem::SDL2::moveToScreenCorner(window->sdlWindow());
    window->setDevice(device);
    const auto canvas = window->createCanvasRenderer();
    ASSERT_TRUE(canvas) << "the GPU driver hands out the window's canvas renderer";
    ASSERT_TRUE(dynamic_cast<GpuCanvasRenderer*>(canvas.get()));
    canvas->setClearColor(clearColor);

    const auto tree = testTree(face);
    const Picture soft = softCanvasPicture(tree, {160, 120});
    // Presentation runs on its own, a busy display shows it late and a new window may be
    // covered for a moment: the frame is drawn again until the window shows it, for five
    // seconds at most.
    Picture shown;
    Differences differences{~std::uint64_t{0}, ~std::uint64_t{0}}; // nothing shown yet
    for (int attempt = 0; attempt < 50 && !sameTreePicture(differences); ++attempt) {
        SDL_RaiseWindow(window->sdlWindow());
        canvas->render(tree);
        canvas->present();
        device->finishExecution();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = screenshot();
        ASSERT_EQ(shown.extent, (Math::Int2{160, 120}));
        differences = differencesBetween(shown, soft, 8);
    }
    EXPECT_TRUE(sameTreePicture(differences))
        << differences.slight << " pixels differ, " << differences.large << " much";
    if (!sameTreePicture(differences))
        keepForInspection(shown, soft, "Scene2DWindow");
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
