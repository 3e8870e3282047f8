/*
 * Builds the window, its renderer and the world in that order, then ties them together. A failure
 * on the way returns an empty pointer, which callers must test.
 */
#include "Glimra/GlimraWindow.hpp"

#include "Glimra/WorldEventHandler.hpp"

#include "Korvel.Graphics.WindowSystem/WindowCreateInfo.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<WorldMorph> createGlimraWindow(
    const Core::SharedPointer<WindowSystem::WindowSystem>& windowSystem, const Basl::String& title, Math::Int2 extent)
{
    WindowSystem::WindowCreateInfo description;
    description.title = title;
    description.extent = extent;
    description.resizable = true;
    Core::SharedPointer<WindowSystem::Window> window = windowSystem->createWindow(description);
    if (!window)
        return {};
    Core::SharedPointer<WindowSystem::CanvasRenderer> renderer = window->createCanvasRenderer();
    if (!renderer) {
        // The window already exists here, so it is destroyed before giving up.
        window->destroy();
        return {};
    }

    Core::SharedPointer<WorldMorph> world = WorldMorph::create();
    world->setBounds(Math::Rectangle::extentOnly({float(extent.x), float(extent.y)}));
    world->attachWindow(windowSystem, window, std::move(renderer));
    // The handler is built from a raw pointer to the world and installed last, once the world has
    // its bounds and window.
    window->setEventHandler(Core::makeSharedObject<WorldEventHandler>(world.get()));
    return world;
}

} // namespace Glimra
