// A black line one pixel high between the items of a menu, as wide as the menu.
#pragma once

#include "Glimra/Morph.hpp"

namespace Glimra {

class MenuSeparator final : public Morph {
    KORVEL_CLASS(MenuSeparator, Morph)

public:
    static Core::SharedPointer<MenuSeparator> create();

    Math::Color defaultColor() override;
    Math::Float2 ownMinimalExtent() override { return {0.0f, 1.0f}; }
};

} // namespace Glimra
