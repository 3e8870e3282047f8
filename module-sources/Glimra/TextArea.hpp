// A text box of several lines: Return inserts a line break and fires nothing.
#pragma once

#include "Glimra/TextBox.hpp"

namespace Glimra {

class TextArea final : public TextBox {
    KORVEL_CLASS(TextArea, TextBox)

public:
    static Core::SharedPointer<TextArea> create();

protected:
    void createEditor() override;
};

} // namespace Glimra
