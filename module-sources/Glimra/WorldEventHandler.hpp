// The event handler of a toolkit window: it turns the window's events into morph events for
// its world and redraws the world on the tick after a change (and at once when the window is
// exposed). The world is not held: the window keeps the handler, the world keeps the window,
// and a world that goes clears the pointer.
#pragma once

#include "Glimra/GlimraNamespaces.hpp"

#include "Korvel.Graphics.WindowSystem/EventHandler.hpp"
#include "Korvel.Graphics.WindowSystem/Events.hpp"

namespace Glimra {

class WorldMorph;

class WorldEventHandler final : public WindowSystem::EventHandler {
    KORVEL_CLASS(WorldEventHandler, WindowSystem::EventHandler)

public:
    explicit WorldEventHandler(WorldMorph* world) : world(world) { }

    void onTick(const WindowSystem::TickEvent& event) override;
    void onKeyDown(const WindowSystem::KeyDownEvent& event) override;
    void onKeyUp(const WindowSystem::KeyUpEvent& event) override;
    void onTextInput(const WindowSystem::TextInputEvent& event) override;
    void onMouseMove(const WindowSystem::MouseMoveEvent& event) override;
    void onMouseButtonDown(const WindowSystem::MouseButtonDownEvent& event) override;
    void onMouseButtonUp(const WindowSystem::MouseButtonUpEvent& event) override;
    void onWindowExposed(const WindowSystem::WindowExposedEvent& event) override;
    void onWindowClose(const WindowSystem::WindowCloseEvent& event) override;
    void onWindowMoved(const WindowSystem::WindowMovedEvent& event) override;
    void onWindowResized(const WindowSystem::WindowResizedEvent& event) override;
    void onWindowSizeChanged(const WindowSystem::WindowSizeChangedEvent& event) override;

    WorldMorph* world;
};

} // namespace Glimra
