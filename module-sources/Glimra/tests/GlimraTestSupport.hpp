// What the toolkit's tests share: a world on a window and canvas renderer that only write down
// what they are asked, morphs that log the events they get, events sent as the window's event
// handler sends them, and the world drawn on the software canvas to read its pixels.
#pragma once

#include "Glimra/Morph.hpp"
#include "Glimra/MorphKeyboardEvents.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/WorldEventHandler.hpp"
#include "Glimra/WorldMorph.hpp"

#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace Glimra::Testing {

using Math::Float2;
using Math::Rectangle;

// A Glimra world runs here without a device: input enters through a real event handler and output
// ends in lists a test can compare. TestWorld ties the world to the recording window and renderer,
// and its helpers turn short calls such as press or tick into handler events. Probe morphs append
// to a log they borrow by pointer, so several probes on one log show the order between them.
// Picture takes the other way out and renders a morph tree into memory. The recorded lists keep
// growing until a test clears them.
class RecordingCanvasRenderer final : public WindowSystem::CanvasRenderer {
    KORVEL_CLASS(RecordingCanvasRenderer, WindowSystem::CanvasRenderer)

public:
    void releaseResources() override { }
    Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() override
    {
        // The call is logged like the others, but the factory handed back is empty, so no textures
        // can be made through this renderer.
        calls.push_back("factory");
        return {};
    }
    void setClearColor(Math::Color color) override
    {
        calls.push_back("clear");
        clearColor = color;
    }
    void render(const NodePointer& node) override
    {
        calls.push_back("render");
        lastNode = node;
    }
    void present() override { calls.push_back("present"); }

    int frames() const
    {
        // A frame counts once it is presented: clear, factory, render, present adds 1, while a
        // clear and render without a present adds 0. Each comparison adds its bool as 0 or 1.
        int count = 0;
        for (const std::string& call : calls)
            count += call == "present";
        return count;
    }

    std::vector<std::string> calls;
    Math::Color clearColor;
    NodePointer lastNode;
};

// Device, swap chain and canvas renderer come back empty, so nothing can be drawn through this
// window. The renderer a test looks at is handed to attachWindow separately.
class RecordingWindow final : public WindowSystem::Window {
    KORVEL_CLASS(RecordingWindow, WindowSystem::Window)

public:
    void destroy() override { ++destroyed; }
    Math::Int2 getSize() override { return {200, 150}; }
    Core::SharedPointer<Driver::RenderingDevice> getDevice() override { return {}; }
    void setDevice(Core::SharedPointer<Driver::RenderingDevice>) override { }
    Core::SharedPointer<Driver::SwapChain> createSwapChain(
        const Driver::SwapChainCreateInfo&, const Core::SharedPointer<Driver::CommandQueue>&) override
    {
        return {};
    }
    Core::SharedPointer<WindowSystem::CanvasRenderer> createCanvasRenderer() override { return {}; }
    void captureMouse() override { calls.push_back("capture"); }
    void releaseMouse() override { calls.push_back("release"); }
    void setCursor(Core::SharedPointer<Raster::StandardCursor> cursor) override
    {
        // A null cursor is written as "cursor 99", so a reset to no cursor still shows up in the
        // log.
        calls.push_back("cursor " + std::to_string(cursor ? cursor->index() : 99));
    }

    // Counts calls instead of keeping a flag, so a second destroy would show as 2.
    int destroyed = 0;
    std::vector<std::string> calls;
};

// A world of 200 x 150 on a recording window, with the window's handler installed, as
// createGlimraWindow builds it.
struct TestWorld {
    TestWorld()
        : world(WorldMorph::create()), window(Core::makeSharedObject<RecordingWindow>()),
          renderer(Core::makeSharedObject<RecordingCanvasRenderer>())
    {
        // The same 200 x 150 that RecordingWindow::getSize reports. The two must be changed
        // together.
        world->setBounds(Rectangle::extentOnly({200.0f, 150.0f}));
        world->attachWindow({}, window, renderer);
        // The handler is given a bare pointer. Members are destroyed in reverse order, so this
        // struct drops its handler before its world.
        handler = Core::makeSharedObject<WorldEventHandler>(world.get());
        window->setEventHandler(handler);
        // Drops whatever the setup left in the flag, so a redraw that a test sees comes from its
        // own changes.
        world->needsRedraw = false;
    }

    void press(Float2 p, std::uint8_t button = 1) const
    {
        // Coordinates are cut to whole pixels, so a centre at 12.5 is sent as 12. Button 1 is the
        // left one.
        handler->onMouseButtonDown({0, {int(p.x), int(p.y)}, 0, button});
    }
    void release(Float2 p, std::uint8_t button = 1) const
    {
        handler->onMouseButtonUp({0, {int(p.x), int(p.y)}, 0, button});
    }
    void click(Float2 p) const
    {
        // No move is sent in between, so the release arrives at the same point even if the press
        // changed what lies there.
        press(p);
        release(p);
    }
    // Nothing is remembered from an earlier press: a test that wants a drag must pass the held
    // buttons and the delta itself.
    void move(Float2 p, Math::Int2 delta = {}, std::uint32_t buttons = 0) const
    {
        handler->onMouseMove({0, {int(p.x), int(p.y)}, 0, buttons, delta});
    }
    void keyDown(std::uint32_t key, bool repeat = false) const { handler->onKeyDown({std::int32_t(key), 0, repeat}); }
    void keyUp(std::uint32_t key) const { handler->onKeyUp({std::int32_t(key), 0, false}); }
    // The whole string goes out as one text event, with no key events around it.
    void type(const char* text) const { handler->onTextInput(WindowSystem::TextInputEvent(Basl::String(text))); }
    void tick() const { handler->onTick({}); }

    Core::SharedPointer<WorldMorph> world;
    Core::SharedPointer<RecordingWindow> window;
    Core::SharedPointer<RecordingCanvasRenderer> renderer;
    Core::SharedPointer<WorldEventHandler> handler;
};

// A morph of the given bounds that writes its events into a shared log as "name: Kind".
class ProbeMorph : public Morph {
    KORVEL_CLASS(ProbeMorph, Morph)

public:
    // The log may be null, in which case nothing is written. Otherwise it is borrowed and must
    // outlive the probe's last event.
    static Core::SharedPointer<ProbeMorph> create(
        std::string name, std::vector<std::string>* log, Rectangle bounds = Rectangle::extentOnly({50.0f, 40.0f}))
    {
        auto probe = Core::makeSharedObject<ProbeMorph>();
        probe->name = std::move(name);
        probe->log = log;
        probe->setBounds(bounds);
        return probe;
    }

    void onKeyDown(MorphKeyDownEvent& event) override { take(event, "KeyDown " + std::to_string(event.keyCode)); }
    void onTextInput(MorphTextInputEvent& event) override { take(event, "Text " + std::string(event.text.view())); }
    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override { take(event, "Down " + at(event)); }
    // Unlike the other mouse handlers this one runs the base, which may mark the event handled
    // itself. The line is written first, so anything the base sets off is logged after it.
    void onMouseButtonUp(MorphMouseButtonUpEvent& event) override
    {
        write("Up " + at(event));
        Morph::onMouseButtonUp(event);
        event.handled = event.handled || marksHandled;
    }
    void onMouseMove(MorphMouseMoveEvent& event) override { take(event, "Move " + at(event)); }
    void onMouseEnter(MorphMouseEnterEvent&) override { write("Enter"); }
    void onMouseLeave(MorphMouseLeaveEvent&) override { write("Leave"); }
    void onKeyboardFocusGained(MorphKeyboardFocusGainedEvent&) override { write("FocusGained"); }
    void onKeyboardFocusLost(MorphKeyboardFocusLostEvent&) override { write("FocusLost"); }
    bool handlesKeyboard() override { return keyboard; }
    bool handlesTextInput() override { return keyboard; }
    bool isFocusable() override { return focusable; }
    bool handlesMouse() override { return mouse; }
    // Counted before the base passes the change on, so the count is already right when an owner
    // reacts.
    void changed() override
    {
        ++changes;
        Morph::changed();
    }
    void applyLayout() override
    {
        // Counted before the hook runs, so a layout whose hook throws still counts, though the
        // base layout is then skipped.
        ++layouts;
        if (onLayout)
            onLayout();
        Morph::applyLayout();
    }

    // The position as this morph receives it, relative to its own corner: a press at (60,70) on a
    // probe at (50,50) gives "10,20". Fractions are cut off.
    static std::string at(const MorphMouseEvent& event)
    {
        return std::to_string(int(event.position.x)) + "," + std::to_string(int(event.position.y));
    }
    void take(MorphEvent& event, const std::string& text)
    {
        write(text);
        // Only ever raises the flag, so a probe cannot undo the handling of a morph before it.
        event.handled = event.handled || marksHandled;
    }
    void write(const std::string& text)
    {
        if (log)
            log->push_back(name + ": " + text);
    }

    std::string name;
    std::vector<std::string>* log = nullptr;
    bool keyboard = false;
    bool focusable = false;
    bool mouse = true;
    // Makes the probe claim the events it logs through take, and button releases, which stops them
    // from travelling further.
    bool marksHandled = false;
    int changes = 0;
    int layouts = 0;
    // Runs inside applyLayout, so a test can call layout again or throw from the middle of one.
    std::function<void()> onLayout;
};

// Channels are ints and not bytes, so the differences taken in Picture::is can go below zero.
struct Rgba {
    int r, g, b, a;
};

// The world's content drawn on a transparent form of the world's extent, the way its canvas
// renderer draws it.
class Picture {
public:
    explicit Picture(Morph& root)
    {
        // The tree is drawn once, here. Later changes to the morphs do not reach the picture, so a
        // test takes a new one after each change. Fractions of the extent are cut off.
        const Float2 extent = root.extent();
        form_ = Raster::Form::create({int(extent.x), int(extent.y)}, Raster::PixelFormat::R8G8B8A8_UNORM);
        Scene2D::SoftCanvasTarget target(Raster::PixelSurface::fromForm(*form_));
        Scene2D::drawScene2DTree(target, {0.0f, 0.0f, 0.0f, 0.0f}, root.buildContentNode({}));
    }

    Rgba at(int x, int y) const
    {
        // Four bytes per pixel in the order red, green, blue, alpha, as the form's format says.
        // The point must lie inside the form.
        const std::uint8_t* p = form_->row(y) + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }
    // Whether the pixel is within tolerance of the colour (its bytes as the canvas writes them).
    bool is(int x, int y, Rgba expected, int tolerance = 3) const
    {
        // Each channel is compared alone: with tolerance 3, a red of 103 matches 100 and 104 does
        // not.
        const Rgba p = at(x, y);
        return std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance &&
               std::abs(p.b - expected.b) <= tolerance && std::abs(p.a - expected.a) <= tolerance;
    }
    // Pixels in the rectangle darker than mid grey: text, frames.
    int darkPixels(Rectangle area) const
    {
        int count = 0;
        for (int y = int(area.min.y); y < int(area.max.y); ++y)
            for (int x = int(area.min.x); x < int(area.max.x); ++x) {
                const Rgba p = at(x, y);
                // The sum must stay under 300, so {99,100,100} counts and {100,100,100} does not.
                // The alpha check leaves out pixels nothing was drawn on, which are zero in all
                // channels and would pass as black. The right and bottom edges of the area are not
                // included.
                count += p.a > 0 && p.r + p.g + p.b < 3 * 100;
            }
        return count;
    }

private:
    Core::SharedPointer<Raster::Form> form_;
};

// The corners in whole pixels; "~" marks a corner more than a hundredth away from one.
inline std::string describe(Rectangle r)
{
    // Rounds to the nearest pixel and marks what was not close: 84.999 becomes "85", 33.4 becomes
    // "33~". Small float errors therefore pass, while a corner that is really between pixels fails
    // the comparison.
    auto n = [](float v) {
        const float whole = std::round(v);
        return std::to_string(int(whole)) + (std::fabs(v - whole) < 0.01f ? "" : "~");
    };
    return "(" + n(r.min.x) + "," + n(r.min.y) + ")-(" + n(r.max.x) + "," + n(r.max.y) + ")";
}

} // namespace Glimra::Testing
