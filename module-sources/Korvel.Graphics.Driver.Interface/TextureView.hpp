// A view of a texture: which levels and layers, in which format. A handle without operations.
#pragma once

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class TextureView : public Core::Shareable {
    KORVEL_CLASS(TextureView, Core::Shareable)
};

} // namespace Korvel::Graphics::Driver
