/*
 * Forwards window system ticks to the engine.
 */
#include "Brevon.Runtime.Core/EngineTickHandler.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<EngineTickHandler> EngineTickHandler::create()
{
    return Core::makeSharedObject<EngineTickHandler>();
}

void EngineTickHandler::onTick(const WindowSystem::TickEvent& tick)
{
    // The strong reference keeps the engine alive until its onTick returns.
    if (Core::SharedPointer<Engine> alive = engine.lock())
        alive->onTick(tick);
}

} // namespace Brevon::Runtime
