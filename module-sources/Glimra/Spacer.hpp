// A grey strip that keeps at least 10 pixels of height.
#pragma once

#include "Glimra/Morph.hpp"

namespace Glimra {

class Spacer final : public Morph {
    KORVEL_CLASS(Spacer, Morph)

public:
    static Core::SharedPointer<Spacer> create();

    Math::Color defaultColor() override;
    Math::Float2 ownMinimalExtent() override { return {0.0f, 10.0f}; }
};

} // namespace Glimra
