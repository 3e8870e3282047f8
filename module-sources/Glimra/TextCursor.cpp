/*
 * Walks and edits a document's UTF-8 bytes at a caret index. Caret drawing and point lookup share
 * one layout walk, layOut(), which decodes whole characters, whereas moving, inserting and
 * deleting work on single bytes. The bytes belong to the shared document, so a change made
 * elsewhere can leave index past the end; insert() and deleteForward() pull it back before they
 * touch memory.
 */
#include "Glimra/TextCursor.hpp"

#include "Korvel.Core/Utf8Decoder.hpp"

#include <cstring>
#include <limits>

namespace Glimra {
namespace {

// Lays the document out character by character from start, telling visit the byte offset of
// each character and the pen where it is drawn; answers the pen after the last one.
template <class Visit>
Math::Float2 layOut(TextDocument& document, Math::Float2 start, Visit&& visit)
{
    Raster::TextLayoutState state = Raster::TextLayoutState::startingAt(start);
    const std::uint64_t size = document.bytes.size();
    Core::Utf8Decoder decoder = Core::Utf8Decoder::make(document.bytes.data(), size);
    while (!decoder.atEnd()) {
        const std::uint64_t offset = size - decoder.remaining();
        state.character = decoder.next();
        if (document.font)
            state = document.font->layoutStep(state);
        else
            state.glyphPosition = state.pen;
        // A false answer stops the walk at this character's own position, not at the pen after it.
        if (!visit(offset, size - decoder.remaining(), state.glyphPosition))
            return state.glyphPosition;
    }
    return state.pen;
}

} // namespace

Math::Float2 TextCursor::caretPosition()
{
    // With bytes 61 C3 A9 62 and caret 2, the first character ends at 1 and the walk goes on; the
    // second ends at 3 and stops it, so a caret inside a character shows at that character's
    // start.
    const std::uint64_t caret = index;
    // The character that holds the caret's byte ends the walk with its own position.
    return layOut(*document_, {}, [caret](std::uint64_t, std::uint64_t end, Math::Float2) { return caret >= end; });
}

float TextCursor::lineHeight()
{
    return document_->font ? document_->font->height : 0.0f;
}

std::int32_t TextCursor::characterAfter()
{
    return index < size() ? document_->bytes[index] : -1;
}

std::int32_t TextCursor::characterBefore()
{
    return index > 0 && index <= size() ? document_->bytes[index - 1] : -1;
}

void TextCursor::moveForward()
{
    index = index + 1 < size() ? index + 1 : size();
}

void TextCursor::moveBackward()
{
    if (index > 0)
        --index;
}

void TextCursor::insert(const Basl::String& text)
{
    Basl::Vector<std::uint8_t>& bytes = document_->bytes;
    const std::uint64_t size = bytes.size();
    const std::uint64_t length = text.size();
    if (index > size)
        index = size;
    if (length != 0) {
        bytes.resize(size + length);
        // The tail moves first, with memmove because the ranges may overlap: inserting 2 bytes at
        // 1 in "abcd" shifts 3 bytes to 3, and the caret ends at 3.
        std::memmove(bytes.data() + index + length, bytes.data() + index, size - index);
        std::memcpy(bytes.data() + index, text.data(), length);
    }
    index = index + length < bytes.size() ? index + length : bytes.size();
}

void TextCursor::deleteForward()
{
    Basl::Vector<std::uint8_t>& bytes = document_->bytes;
    const std::uint64_t size = bytes.size();
    if (index > size)
        index = size;
    // At the end, size - index - 1 below would wrap round to a huge unsigned length.
    if (index == size)
        return;
    std::memmove(bytes.data() + index, bytes.data() + index + 1, size - index - 1);
    bytes.resize(size - 1);
}

void TextCursor::deleteBackward()
{
    if (index == 0)
        return;
    --index;
    deleteForward();
}

void TextCursor::moveToPoint(Math::Float2 point)
{
    // Any finite distance beats infinity, so the first character sets the mark; an empty text
    // leaves the index at 0.
    float best = std::numeric_limits<float>::infinity();
    std::uint64_t nearest = 0;
    const float ascender = document_->font ? document_->font->ascender : 0.0f;
    const Math::Float2 end =
        layOut(*document_, {0.0f, ascender}, [&](std::uint64_t offset, std::uint64_t, Math::Float2 position) {
            const float distance = Math::Float2::distance(position, point);
            if (distance < best) {
                best = distance;
                nearest = offset;
            }
            return true;
        });
    if (size() != 0 && Math::Float2::distance(end, point) < best)
        nearest = size();
    index = nearest;
}

void TextCursor::moveBy(std::int64_t count)
{
    for (; count > 0; --count)
        moveForward();
    for (; count < 0; ++count)
        moveBackward();
}

} // namespace Glimra
