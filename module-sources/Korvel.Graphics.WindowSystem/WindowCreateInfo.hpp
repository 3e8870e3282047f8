// What a new window looks like. Without a position the window system centres it.
#pragma once

#include "Korvel.Graphics.Core.Math/Int2.hpp"
#include "Korvel.Graphics.Core.Math/Optional.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Korvel::Graphics::WindowSystem {

struct WindowCreateInfo {
    Basl::String title;
    Math::Optional<Math::Int2> position;
    Math::Int2 extent;
    bool hidden = false;
    bool resizable = false;
    bool borderless = false;
    bool fullscreen = false;
};

} // namespace Korvel::Graphics::WindowSystem
