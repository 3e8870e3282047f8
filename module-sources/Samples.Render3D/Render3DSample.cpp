/*
 * Shows a 3D scene in a window: each frame renders the scene into an image, then draws that image
 * and the timing text on the window's canvas. The window's events drive it through a forwarding
 * handler. Ticks update the camera and draw, while mouse moves and the wheel only change the
 * camera, so their effect appears with a later frame. Opening either yields a program with window,
 * canvas renderer and scene all present, which drawing relies on, or nothing.
 */
#include "Render3DSample.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBlendingModeNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTexturedRectangleNode.hpp"

#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/MonotonicClock.hpp"
#include "Korvel.Core/StandardStreams.hpp"
#include "Korvel.Core/StreamPrinting.hpp"

namespace Render3DSample {
namespace {

constexpr std::uint32_t fontSize = 12;
constexpr Math::Color textColor{0.0f, 1.0f, 0.0f, 1.0f};

// The subtraction is done on whole microseconds, before the narrowing to float could swallow a
// short interval.
float secondsSince(std::int64_t startMicroseconds)
{
    return float(Core::microsecondsToSeconds(Core::monotonicMicroseconds() - startMicroseconds));
}

} // namespace

Basl::String timingText(float currentTime, float render3DSeconds, float renderingSeconds)
{
    Core::GrowableMemoryStream text;
    Core::writeCString(text, "Current time ");
    Core::printFloat(text, currentTime);
    text.newLine();
    Core::writeCString(text, "Rendering 3D time ");
    // Times come in as seconds and are shown in milliseconds: 0.004 becomes 4.
    Core::printFloat(text, render3DSeconds * 1000.0f);
    Core::writeCString(text, " ms");
    text.newLine();
    Core::writeCString(text, "Rendering time ");
    Core::printFloat(text, renderingSeconds * 1000.0f);
    Core::writeCString(text, " ms");
    text.newLine();
    return Basl::String::fromBytes(text.bytes().data(), text.bytes().size());
}

std::unique_ptr<Render3DSampleProgram> Render3DSampleProgram::open(WindowSystem::WindowSystem& windowSystem)
{
    WindowSystem::WindowCreateInfo info;
    info.title = Basl::String::fromCString("Test Window");
    info.extent = {640, 480};
    info.resizable = true;
    std::unique_ptr<Render3DSampleProgram> program(new Render3DSampleProgram());
    program->window_ = windowSystem.createWindow(info);
    if (!program->window_)
        return nullptr;
    program->canvasRenderer_ = program->window_->createCanvasRenderer();
    Core::SharedPointer<Korvel::Graphics::Driver::TextureImageFactory> factory;
    // A missing canvas renderer or factory leaves scene_ empty too, so the one test of scene_
    // below covers all three failures.
    if (program->canvasRenderer_)
        factory = program->canvasRenderer_->getTextureImageFactory();
    if (factory)
        program->scene_ = Sample3DScene::create(program->window_->getDevice(), *factory);
    if (!program->scene_) {
        program->window_->destroy();
        // The message is kept for the case where a canvas renderer exists and the scene is what
        // failed.
        if (program->canvasRenderer_) {
            Core::Stream& errors = Core::standardErrorStream();
            Core::writeCString(errors, "The window's device could not make the 3D scene.");
            errors.newLine();
        }
        return nullptr;
    }
    // The font is optional: without a regular face font_ stays empty and the program still opens.
    if (Core::SharedPointer<Korvel::Graphics::Raster::FontFamily> family =
            Korvel::Graphics::Raster::defaultFontFamily();
        family && family->regular)
        program->font_ = family->regular->faceForSize(fontSize);
    // The handler comes last, so events reach a program whose members are set, and the early
    // returns above leave no handler to detach. It refers to the program by address, which stays
    // the same when the unique_ptr is moved.
    program->handler_ = Core::makeSharedObject<WindowSystem::EventForwarder<Render3DSampleProgram>>(*program);
    program->window_->setEventHandler(program->handler_);
    return program;
}

Render3DSampleProgram::~Render3DSampleProgram()
{
    // The window can hold the handler longer than this object lives, so the handler must be told
    // to stop forwarding. It is empty when open gave up early.
    if (handler_)
        handler_->forget(window_.get());
}

void Render3DSampleProgram::tick(const WindowSystem::TickEvent& tick)
{
    currentTime_ = float(tick.elapsedSeconds());
    // The camera is updated first, so that the view matrix used for this frame takes in the mouse
    // input since the last one.
    camera_.update();
    renderFrame();
}

void Render3DSampleProgram::renderFrame()
{
    const std::int64_t start = Core::monotonicMicroseconds();
    canvasRenderer_->setClearColor({0.0f, 0.0f, 0.0f, 0.0f});
    // The 3D frame is complete before the canvas that shows it is drawn.
    const std::int64_t start3D = Core::monotonicMicroseconds();
    scene_->render(camera_.viewMatrix);
    const float render3DSeconds = secondsSince(start3D);
    Core::SharedPointer<Korvel::Graphics::Scene2D::Scene2DNode> image =
        Korvel::Graphics::Scene2D::Scene2DBlendingModeNode::create(Korvel::Graphics::Raster::BlendingMode::Replace,
            Korvel::Graphics::Scene2D::Scene2DTexturedRectangleNode::create(
                scene_->sceneImage(), Math::Rectangle::extentOnly({float(sceneWidth), float(sceneHeight)})));
    // The 3D time is this frame's, but renderingTime_ is still the previous frame's, because the
    // whole frame can only be timed after it has been presented.
    const Basl::String text = timingText(currentTime_, render3DSeconds, renderingTime_);
    canvasRenderer_->render(image->add(Korvel::Graphics::Scene2D::Scene2DTextNode::createAtPoint(
        text.data(), text.size(), {15.0f, 30.0f}, font_, textColor)));
    canvasRenderer_->present();
    renderingTime_ = secondsSince(start);
}

void Render3DSampleProgram::mouseMoved(const WindowSystem::MouseMoveEvent& event)
{
    camera_.drag(event.isLeftButtonPressed(), event.isRightButtonPressed(), event.delta.x, event.delta.y);
}

void Render3DSampleProgram::wheelTurned(const WindowSystem::MouseWheelEvent& event)
{
    camera_.dolly(event.scrollDelta.y);
}

void Render3DSampleProgram::close()
{
    // Only the window is destroyed; window_ keeps its pointer, which the destructor still hands to
    // the handler.
    window_->destroy();
}

int runRender3DSample()
{
    Core::SharedPointer<WindowSystem::WindowSystem> windowSystem =
        WindowSystem::WindowSystemRegistry::instance().createDefaultWindowSystem();
    if (!windowSystem)
        return 0;
    windowSystem->setTargetFrameRate(60);
    // Declared after the window system, the program is destroyed before it, and it stays alive for
    // the whole main loop, whose events it handles.
    std::unique_ptr<Render3DSampleProgram> program = Render3DSampleProgram::open(*windowSystem);
    if (!program)
        return 0;
    return windowSystem->runMainLoop();
}

} // namespace Render3DSample
