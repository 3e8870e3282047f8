/*
 * Carries a view through one frame in three steps that must run in order: prepare takes the
 * window's extent and back buffer, runs the program's hook and readies the scene renderer,
 * recordCommandList records into that back buffer, and present swaps it. The back buffer fetched
 * by prepare is the state the two later steps share, and they do nothing without it or without a
 * window. The overlay is built before the current frame has been timed, so its two times are those
 * of the frame before.
 */
#include "Brevon.Runtime.Core/ApplicationView.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/SceneRenderer.hpp"
#include "Brevon.Runtime.Core/SceneRenderingPipeline.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontFamily.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/ScalableFontFace.hpp"

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/MonotonicClock.hpp"
#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/StreamPrinting.hpp"

namespace Brevon::Runtime {
namespace {

constexpr float referenceHeight = 480.0f;
constexpr Math::Float2 overlayOrigin{10.0f, 10.0f};

float secondsSince(std::int64_t start)
{
    // The difference is taken in 64-bit integers before narrowing to float, which could not hold a
    // large clock reading to the microsecond.
    return static_cast<float>(Core::microsecondsToSeconds(Core::monotonicMicroseconds() - start));
}

} // namespace

Core::SharedPointer<ApplicationView> ApplicationView::create()
{
    return Core::makeSharedObject<ApplicationView>();
}

void ApplicationView::onWindowClose(const WindowSystem::WindowCloseEvent&)
{
    close();
}

std::uint32_t ApplicationView::getColorBufferFormat()
{
    // Needs setApplication to have run first, as do the depth format, the window's creation and
    // prepare: all of them go through application_.
    return application_->getSceneRenderingPipeline()->getColorBufferFormat();
}

std::uint32_t ApplicationView::getDepthStencilFormat()
{
    return application_->getSceneRenderingPipeline()->getDepthStencilFormat();
}

bool ApplicationView::setApplication(const Core::SharedPointer<Application>& owner)
{
    application_ = owner;
    return true;
}

Core::SharedPointer<ViewWindow> ApplicationView::getOrCreateWindow()
{
    Core::SharedPointer<ViewWindow> pipelineWindow = application_->getSceneRenderingPipeline()->createViewWindow();
    return pipelineWindow ? pipelineWindow : ViewWindow::create();
}

bool ApplicationView::open()
{
    Core::SharedPointer<ViewWindow> created = getOrCreateWindow();
    // The window is kept only once it has opened, so a failed open leaves window_ as it was.
    if (!created->open(Core::strongFromSelf(this)))
        return false;
    window_ = std::move(created);
    return true;
}

void ApplicationView::close()
{
    // window_ is not cleared here; windowClosed does that.
    if (window_)
        window_->close();
}

void ApplicationView::windowClosed()
{
    // Holds the view until the end of this method, since dropping the window and leaving the
    // application may release the last other references to it.
    const Core::SharedPointer<ApplicationView> self = Core::strongFromSelf(this);
    window_.reset();
    application_->viewClosed(*this);
}

void ApplicationView::prepare()
{
    if (!window_)
        return;
    const std::int64_t start = Core::monotonicMicroseconds();
    const ViewExtent size = window_->updateExtent();
    if (!sceneRenderer_)
        sceneRenderer_ = application_->getSceneRenderingPipeline()->createSceneRenderer();
    sceneRenderer_->setExtent(size.width, size.height);
    // Kept for the overlay, which takes its scale from the height.
    extent_ = size;
    renderedObjectCount_ = sceneRenderer_->getRenderedObjectCount(); // of the frame before
    currentFramebuffer_ = window_->getCurrentFramebuffer();
    // The hook runs before the camera is handed over, so a camera moved or replaced in it already
    // counts for this frame.
    update();
    sceneRenderer_->setCamera(getCamera());
    sceneRenderer_->setOverlay(createOverlay(sceneRenderer_->getTextureImageFactory()));
    sceneRenderer_->prepare();
    preparationTime_ = secondsSince(start);
}

void ApplicationView::recordCommandList()
{
    // The window needs its own test: once it has closed, currentFramebuffer_ still holds the back
    // buffer of the last prepared frame.
    if (!currentFramebuffer_ || !window_)
        return;
    const std::int64_t start = Core::monotonicMicroseconds();
    sceneRenderer_->setFramebufferAndRenderPass(currentFramebuffer_, window_->getRenderPass());
    sceneRenderer_->record();
    commandListTime_ = secondsSince(start);
}

void ApplicationView::present()
{
    if (currentFramebuffer_ && window_)
        window_->swapBuffers();
}

Core::SharedPointer<Scene2D::Scene2DNode> ApplicationView::drawStatisticsOverlay(
    const Core::SharedPointer<Driver::TextureImageFactory>&)
{
    Core::GrowableMemoryStream text;
    Core::writeCString(text, "Preparation time ");
    // Times are stored in seconds, so 0.004 prints as 4 ms.
    Core::printFloat(text, preparationTime_ * 1000.0f);
    Core::writeCString(text, " ms ");
    text.newLine();
    Core::writeCString(text, "3D CMDLIST time ");
    Core::printFloat(text, commandListTime_ * 1000.0f);
    Core::writeCString(text, " ms ");
    text.newLine();
    Core::writeCString(text, "Rendered objects: ");
    Core::printUnsignedInteger(text, renderedObjectCount_);
    text.newLine();

    const Basl::Vector<std::uint8_t>& bytes = text.bytes();
    Core::SharedPointer<Scene2D::Scene2DTextNode> node =
        Scene2D::Scene2DTextNode::createAtPoint(reinterpret_cast<const char*>(bytes.data()), bytes.size(),
            overlayOrigin, getStatisticsFont(), Math::Color{0.0f, 1.0f, 0.0f, 1.0f});
    // The text grows with the window's height, as it would on a 640 x 480 window scaled up.
    const float scale = static_cast<float>(extent_.height) / referenceHeight;
    // A window 720 high gives a scale of 1.5, which also moves the text's origin from (10, 10) to
    // (15, 15).
    return Scene2D::Scene2DTransformNode::create({scale, 0.0f}, {0.0f, scale}, {0.0f, 0.0f}, std::move(node));
}

Core::SharedPointer<Scene2D::Scene2DNode> ApplicationView::createOverlay(
    const Core::SharedPointer<Driver::TextureImageFactory>& factory)
{
    return drawStatisticsOverlay(factory);
}

Core::SharedPointer<Camera> ApplicationView::getCamera() const
{
    return application_ ? application_->getCamera() : Core::SharedPointer<Camera>();
}

const Core::SharedPointer<Raster::FontFace>& ApplicationView::getStatisticsFont()
{
    // The font is looked up until one is found and then kept. Without a default family or its
    // regular face the result is empty, and the next call tries again.
    if (!statisticsFont_)
        if (Core::SharedPointer<Raster::FontFamily> family = Raster::defaultFontFamily())
            if (family->regular)
                statisticsFont_ = family->regular->faceForSize(statisticsFontSize);
    return statisticsFont_;
}

} // namespace Brevon::Runtime
