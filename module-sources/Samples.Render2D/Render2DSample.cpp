/*
 * Opens a window and draws an animated 2D scene in it: a rectangle with a border, a triangle and a
 * text that turn and circle together, under a line of timings. Each tick moves the state to the
 * current time and window height, builds a new scene tree from it and renders and presents that
 * tree. Pointer moves change only the state's background colour, which the next frame picks up.
 * Both paths share the transforms kept in the state, so drawing and hit testing agree on where the
 * rectangle is.
 */
#include "Render2DSample.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/MonotonicClock.hpp"
#include "Korvel.Core/StreamPrinting.hpp"

#include <cmath>

namespace Render2DSample {
namespace {

constexpr std::uint32_t fontSize = 24;
// The scene is laid out for a window this high. A height of 960 draws everything at twice the
// size.
constexpr float designHeight = 480.0f;
constexpr Math::Color clearColor{0.4f, 0.4f, 0.4f, 1.0f};

Core::SharedPointer<Scene2D::Scene2DNode> transformed(
    const Math::AffineTransform2D& transform, Core::SharedPointer<Scene2D::Scene2DNode> child)
{
    return Scene2D::Scene2DTransformNode::create(
        transform.column0, transform.column1, transform.translation, std::move(child));
}

Core::SharedPointer<Scene2D::Scene2DNode> textAt(const Basl::String& text, Math::Float2 point,
    const Core::SharedPointer<Korvel::Graphics::Raster::FontFace>& font, Math::Color color)
{
    return Scene2D::Scene2DTextNode::createAtPoint(text.data(), text.size(), point, font, color);
}

} // namespace

// Sets both transforms anew from the time, so nothing builds up from frame to frame. The scale
// comes from the height alone and is the same on both axes, so shapes keep their proportions at
// any width. The content turns by -t radians while its offset runs round a circle of radius 100:
// at t = 0 there is no turn and the offset is (100, 0).
void Sample2DState::advance(float t, float windowHeight)
{
    currentTime = t;
    windowScale.setIdentity();
    windowScale.applyScale({windowHeight / designHeight, windowHeight / designHeight});
    animationTransform.setIdentity();
    animationTransform.rotateRadians(-t);
    animationTransform.applyTranslation({100.0f * std::cos(t), 100.0f * std::sin(t)});
}

// Undoes the transforms from the outside in, the reverse of how buildFrameScene nests them. With a
// window 960 high at t = 0, pointer (400, 200) becomes (200, 100) on the canvas and (100, 100) in
// the content. The transforms are those of the last advance.
void Sample2DState::pointerMovedTo(Math::Int2 p)
{
    const Math::Float2 canvasPoint = windowScale.inverseTransformPoint({float(p.x), float(p.y)});
    const Math::Float2 contentPoint = animationTransform.inverseTransformPoint(canvasPoint);
    backgroundColor = contentRectangle.containsPoint(contentPoint) ? insideColor : outsideColor;
}

Basl::String timingText(float currentTime, float renderingSeconds)
{
    Core::GrowableMemoryStream text;
    Core::writeCString(text, "Current time ");
    Core::printFloat(text, currentTime);
    text.newLine();
    Core::writeCString(text, "Rendering time ");
    Core::printFloat(text, renderingSeconds * 1000.0f);
    Core::writeCString(text, " ms");
    return Basl::String::fromBytes(text.bytes().data(), text.bytes().size());
}

Core::SharedPointer<Scene2D::Scene2DNode> buildFrameScene(
    const Sample2DState& state, const Core::SharedPointer<Korvel::Graphics::Raster::FontFace>& font)
{
    // Brings the cosine from -1..1 into 0..1 for use as a colour channel. The text fades from cyan
    // at t = 0 to blue and back about every 1.26 s.
    const float c = 0.5f * std::cos(5.0f * state.currentTime) + 0.5f;
    Core::SharedPointer<Scene2D::Scene2DNode> content =
        Scene2D::Scene2DRectangleNode::create(state.contentRectangle, state.backgroundColor)
            ->add(Scene2D::Scene2DBorderRectangleNode::create(state.contentRectangle, {0.0f, 0.0f, 0.0f, 1.0f}, 4.0f))
            ->add(Scene2D::Scene2DTriangleNode::create({40.0f, 300.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {440.0f, 300.0f},
                {0.0f, 1.0f, 0.0f, 1.0f}, {240.0f, 50.0f}, {0.0f, 0.0f, 1.0f, 1.0f}))
            ->add(textAt("Hello World", {80.0f, 128.0f}, font, {0.0f, c, 1.0f, 1.0f}));
    // The timings are added after the content has its animation transform, so they do not turn
    // with it. The window scale below wraps both.
    Core::SharedPointer<Scene2D::Scene2DNode> frame =
        transformed(state.animationTransform, content)
            ->add(textAt(
                timingText(state.currentTime, state.renderingTime), {15.0f, 30.0f}, font, {0.0f, 1.0f, 0.0f, 1.0f}));
    return transformed(state.windowScale, frame);
}

std::unique_ptr<Render2DSampleProgram> Render2DSampleProgram::open(WindowSystem::WindowSystem& windowSystem)
{
    WindowSystem::WindowCreateInfo info;
    info.title = Basl::String::fromCString("Sample Native Rendering 2D");
    info.extent = {640, 480};
    info.resizable = true;
    std::unique_ptr<Render2DSampleProgram> program(new Render2DSampleProgram());
    program->window_ = windowSystem.createWindow(info);
    if (!program->window_)
        return nullptr;
    program->canvasRenderer_ = program->window_->createCanvasRenderer();
    if (!program->canvasRenderer_) {
        program->window_->destroy();
        return nullptr;
    }
    // A missing font is no reason to fail: font_ stays empty and the program still opens.
    if (Core::SharedPointer<Korvel::Graphics::Raster::FontFamily> family =
            Korvel::Graphics::Raster::defaultFontFamily();
        family && family->regular)
        program->font_ = family->regular->faceForSize(fontSize);
    // The handler refers to the program, which is on the heap and so keeps its address when the
    // pointer is returned. It is connected last, once the window and renderer that the event
    // methods use exist.
    program->handler_ = Core::makeSharedObject<WindowSystem::EventForwarder<Render2DSampleProgram>>(*program);
    program->window_->setEventHandler(program->handler_);
    return program;
}

Render2DSampleProgram::~Render2DSampleProgram()
{
    // The handler is null when open gave up early. Otherwise it is told to forget the program
    // here, while the members still exist, because it is shared and may outlive the program.
    if (handler_)
        handler_->forget(window_.get());
}

void Render2DSampleProgram::tick(const WindowSystem::TickEvent& tick)
{
    // The size is read on every tick, so a resized window is followed from the next frame on. The
    // state has to advance before the scene is built from it.
    state_.advance(float(tick.totalSeconds()), float(window_->getSize().y));
    renderFrame();
}

void Render2DSampleProgram::renderFrame()
{
    const std::int64_t start = Core::monotonicMicroseconds();
    canvasRenderer_->setClearColor(clearColor);
    canvasRenderer_->render(buildFrameScene(state_, font_));
    canvasRenderer_->present();
    // Covers building, rendering and presenting. It is known only once the frame is done, so the
    // time on screen is that of the frame before.
    state_.renderingTime = float(Core::microsecondsToSeconds(Core::monotonicMicroseconds() - start));
}

void Render2DSampleProgram::mouseMoved(const WindowSystem::MouseMoveEvent& event)
{
    state_.pointerMovedTo(event.position);
}

void Render2DSampleProgram::close()
{
    window_->destroy();
}

// Returns 0 also when there is no window system or the program cannot open. The program is
// declared after the window system and is therefore destroyed before it.
int runRender2DSample()
{
    Core::SharedPointer<WindowSystem::WindowSystem> windowSystem =
        WindowSystem::WindowSystemRegistry::instance().createDefaultWindowSystem();
    if (!windowSystem)
        return 0;
    windowSystem->setTargetFrameRate(60);
    std::unique_ptr<Render2DSampleProgram> program = Render2DSampleProgram::open(*windowSystem);
    if (!program)
        return 0;
    return windowSystem->runMainLoop();
}

} // namespace Render2DSample
