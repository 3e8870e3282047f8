// A push button with a centred label. It fires its action (listeners of MorphActivatedEvent)
// when the left button is released over it, wherever the press was, and when Return is
// released while it has the keyboard focus; key repeats are ignored. While the left button is
// down the world captures the mouse for it.
#pragma once

#include "Glimra/BorderedMorph.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Glimra {

class Label;

class Button final : public BorderedMorph {
    KORVEL_CLASS(Button, BorderedMorph)

public:
    static Core::SharedPointer<Button> create();
    void initialize() override;

    void onKeyDown(MorphKeyDownEvent& event) override;
    void onKeyUp(MorphKeyUpEvent& event) override;
    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override;
    void onMouseButtonUp(MorphMouseButtonUpEvent& event) override;
    void onMouseEnter(MorphMouseEnterEvent&) override { changed(); }
    void onMouseLeave(MorphMouseLeaveEvent&) override { changed(); }
    void onKeyboardFocusLost(MorphKeyboardFocusLostEvent& event) override;
    Math::Color defaultColor() override;
    // A vertical gradient from the hover colour down to its darker half, upside down while
    // pressed, under a one-pixel frame.
    NodePointer buildOwnNode(const NodeBuilder& builder) override;
    bool handlesKeyboard() override { return true; }

    void setLabel(const Basl::String& text);
    const Core::SharedPointer<Label>& label() const { return label_; }
    bool isPressed() const { return pressed_; }

private:
    bool pressed_ = false;
    Core::SharedPointer<Label> label_;
};

} // namespace Glimra
