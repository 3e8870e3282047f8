// A morph with a one-pixel frame drawn above its submorphs, in a blended blue while it holds
// the keyboard focus. Panels, menus, buttons, lists and text boxes are bordered morphs.
#pragma once

#include "Glimra/Morph.hpp"

namespace Glimra {

class BorderedMorph : public Morph {
    KORVEL_CLASS(BorderedMorph, Morph)

public:
    static Core::SharedPointer<BorderedMorph> create();
    // The Morph initialisation, then the Theme's border colour.
    void initialize() override;

    void onKeyboardFocusGained(MorphKeyboardFocusGainedEvent&) override { changed(); }
    void onKeyboardFocusLost(MorphKeyboardFocusLostEvent&) override { changed(); }
    NodePointer buildOverlayNode(const NodeBuilder& builder) override;

    virtual Math::Color borderColor() { return borderColor_; }
    // Half the border colour, half a slightly lighter pure blue.
    virtual Math::Color focusedBorderColor();
    virtual void setBorderColor(Math::Color color);
    virtual Math::Color currentBorderColor();

private:
    Math::Color borderColor_;
};

} // namespace Glimra
