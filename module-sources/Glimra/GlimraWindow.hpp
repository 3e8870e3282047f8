// Opens a toolkit window: a resizable window of the window system with its canvas renderer,
// the world morph at its root, and the world's event handler on it.
#pragma once

#include "Glimra/WorldMorph.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Glimra {

// Empty when the window or its canvas renderer cannot be made.
Core::SharedPointer<WorldMorph> createGlimraWindow(
    const Core::SharedPointer<WindowSystem::WindowSystem>& windowSystem, const Basl::String& title, Math::Int2 extent);

} // namespace Glimra
