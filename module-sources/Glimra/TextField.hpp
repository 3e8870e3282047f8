// A one-line text box: Return (or keypad Enter) fires the field's action (listeners of
// MorphActivatedEvent) while the field has the keyboard focus, and inserts nothing.
#pragma once

#include "Glimra/TextBox.hpp"

namespace Glimra {

class TextField final : public TextBox {
    KORVEL_CLASS(TextField, TextBox)

public:
    static Core::SharedPointer<TextField> create();

    void onKeyDown(MorphKeyDownEvent& event) override;
};

} // namespace Glimra
