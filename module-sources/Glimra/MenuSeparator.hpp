// A black line one pixel high between the items of a menu, as wide as the menu. It keeps the
// presses and releases on it: the item it borders, whose edge it shares, gets none of them.
#pragma once

#include "Glimra/Morph.hpp"

namespace Glimra {

class MenuSeparator final : public Morph {
    KORVEL_CLASS(MenuSeparator, Morph)

public:
    static Core::SharedPointer<MenuSeparator> create();

    Math::Color defaultColor() override;
    Math::Float2 ownMinimalExtent() override { return {0.0f, 1.0f}; }
    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override;
    void onMouseButtonUp(MorphMouseButtonUpEvent& event) override;
};

} // namespace Glimra
