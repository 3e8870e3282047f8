// The caret of a text document: a byte index from 0 to the text's size, and the editing done
// at it. Moves are clamped to the text; deleting at either end changes nothing. Positions are
// those of the document's font, the text laid out from the top-left corner.
#pragma once

#include "Glimra/TextDocument.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"

#include <cstdint>

namespace Glimra {

class TextCursor final : public Core::Shareable {
    KORVEL_CLASS(TextCursor, Core::Shareable)

public:
    explicit TextCursor(Core::SharedPointer<TextDocument> document) : document_(std::move(document)) { }

    const Core::SharedPointer<TextDocument>& document() const { return document_; }

    // The top-left corner of the caret: where the character at the index starts, or the end
    // of the text.
    Math::Float2 caretPosition();
    float lineHeight();
    // The byte after (before) the caret, or -1 at the end (start).
    std::int32_t characterAfter();
    std::int32_t characterBefore();
    void moveForward();
    void moveBackward();
    // Inserts the bytes at the caret and moves the caret past them.
    void insert(const Basl::String& text);
    void deleteForward();
    void deleteBackward();
    // The character boundary nearest to point (a baseline point), the earlier one on a tie;
    // the end of the text only when it is strictly nearer.
    void moveToPoint(Math::Float2 point);
    void moveBy(std::int64_t count);
    // Moves by characters, not by lines.
    void moveVertically(std::int64_t count) { moveBy(count); }

    std::uint64_t index = 0;

private:
    std::uint64_t size() const { return document_->bytes.size(); }

    Core::SharedPointer<TextDocument> document_;
};

} // namespace Glimra
