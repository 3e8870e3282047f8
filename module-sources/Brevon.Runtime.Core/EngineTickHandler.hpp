// The listener through which the window system's main loop drives the engine's frame road. It
// holds the engine only weakly, so a tick after the engine is gone does nothing.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.WindowSystem/EventHandler.hpp"

namespace Brevon::Runtime {

class Engine;

class EngineTickHandler : public WindowSystem::EventHandler {
    KORVEL_CLASS(EngineTickHandler, WindowSystem::EventHandler)

public:
    static Core::SharedPointer<EngineTickHandler> create();

    // One pass of the frame road while the engine lives.
    void onTick(const WindowSystem::TickEvent& tick) override;

    Core::WeakPointer<Engine> engine;
};

} // namespace Brevon::Runtime
