// A line of text in the Theme's font that sizes itself to its text. Mouse events pass through
// it to what lies below.
#pragma once

#include "Glimra/Morph.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Glimra {

class Label final : public Morph {
    KORVEL_CLASS(Label, Morph)

public:
    static Core::SharedPointer<Label> create();

    Math::Float2 defaultExtent() override { return ownMinimalExtent(); }
    Math::Color defaultColor() override;
    // The extent of the text in the Theme's font; zero without a font.
    Math::Float2 ownMinimalExtent() override;
    // The text from the top-left corner, in the text colour, without a background.
    NodePointer buildOwnNode(const NodeBuilder& builder) override;
    bool handlesMouse() override { return false; }

    virtual Math::Color textColor() { return color(); }

    const Basl::String& text() const { return text_; }
    // Takes a copy and sizes the label to it.
    void setText(const Basl::String& text);

private:
    Basl::String text_;
};

} // namespace Glimra
