// The root morph of one window. It owns the window and its canvas renderer, and keeps what the
// window's morphs share: the morph under the pointer, the morph that has captured the mouse,
// the keyboard focus and the chain of open popups. Changes anywhere below mark it for a redraw
// on the next tick. Closing the window (removeFromOwner) destroys it; the world lives on until
// its last reference goes.
#pragma once

#include "Glimra/Morph.hpp"

#include "Korvel.Graphics.WindowSystem/CanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem/Window.hpp"
#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

namespace Glimra {

class WorldEventHandler;

class WorldMorph final : public Morph {
    KORVEL_CLASS(WorldMorph, Morph)

public:
    static Core::SharedPointer<WorldMorph> create();
    // A world whose window is still open destroys it: the window's events must not reach a
    // world that is gone.
    ~WorldMorph() override;

    Math::Float2 worldPosition() override { return {}; }
    Math::Color defaultColor() override;
    // Marks the world for a redraw; climbs no further.
    void changed() override { needsRedraw = true; }
    // Destroys the window when one is held.
    void removeFromOwner() override;
    Morph* keyboardFocus() override { return keyboardFocus_.get(); }
    Morph* hoveredMorph() override { return hovered_.get(); }
    Morph* mouseCapture() override { return mouseCapture_.get(); }
    WorldMorph* world() override { return this; }
    // While a morph has captured the mouse, it alone gets every mouse event, with the position
    // in its own coordinates (possibly outside its bounds). A button release ends the capture of
    // a morph that has left the world meanwhile, which can no longer find the world to end it.
    void dispatchMouseEventToSubmorphs(MorphMouseEvent& event) override;
    // Keyboard and text input start at the focus, or at the world itself without one; bubbling
    // ends below the world.
    void processKeyboardEventAsFocus(MorphKeyboardEvent& event) override;
    void bubbleKeyboardEvent(MorphKeyboardEvent&) override { }
    void processTextInputEventAsFocus(MorphTextInputEvent& event) override;
    void bubbleTextInputEvent(MorphTextInputEvent&) override { }

    // null releases the capture.
    void setMouseCapture(Morph* morph);
    void updateCursor();
    // The hovered morph's cursor, else the world's own.
    Core::SharedPointer<Raster::StandardCursor> currentCursor();
    // The old focus loses it, then the new one gains it; null leaves no focus.
    void setKeyboardFocus(Morph* morph);
    // Called by the morph that became the target of a mouse event: leave to the old hovered
    // morph, enter to the new one, then the cursor.
    void updateHoveredMorph(MorphMouseEvent& event);

    // Shows popup above everything at position (world coordinates). One popup is active: a
    // popup opened from another popup joins its chain, any other closes the active one first.
    void openPopup(const Core::SharedPointer<Morph>& popup, Math::Float2 position, Core::SharedPointer<Morph> invoker);
    void closePopup(const Core::SharedPointer<Morph>& popup);
    // Closes p and the popups it was opened from.
    void closePopupChain(Core::SharedPointer<Morph> popup);
    void closeAllPopups();
    Morph* activePopup() const { return activePopup_.get(); }

    // Draws the world with its canvas renderer: clear colour, node builder, tree, present.
    void redraw();

    void attachWindow(Core::SharedPointer<WindowSystem::WindowSystem> windowSystem,
        Core::SharedPointer<WindowSystem::Window> window, Core::SharedPointer<WindowSystem::CanvasRenderer> renderer);
    const Core::SharedPointer<WindowSystem::Window>& window() const { return window_; }
    const Core::SharedPointer<WindowSystem::CanvasRenderer>& canvasRenderer() const { return canvasRenderer_; }

    bool needsRedraw = false;

private:
    void detachWindow();

    Core::SharedPointer<Morph> hovered_;
    Core::SharedPointer<Morph> mouseCapture_;
    Core::SharedPointer<Morph> keyboardFocus_;
    Core::SharedPointer<Morph> activePopup_;
    Core::SharedPointer<WindowSystem::WindowSystem> windowSystem_;
    Core::SharedPointer<WindowSystem::Window> window_;
    Core::SharedPointer<WindowSystem::CanvasRenderer> canvasRenderer_;
};

// Opens popup in world; nothing without a world.
void openPopupIn(WorldMorph* world, Morph& popup, Math::Float2 position, const Core::SharedPointer<Morph>& invoker);

} // namespace Glimra
