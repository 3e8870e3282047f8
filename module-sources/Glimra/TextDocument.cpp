/*
 * Stores the text and hands it on: whole copies through text() and setText(), a caret through
 * createCursor(), and a drawable run through buildTextNodes().
 */
#include "Glimra/TextDocument.hpp"

#include "Glimra/TextCursor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cstring>

namespace Glimra {

Core::SharedPointer<TextDocument> TextDocument::create()
{
    return Core::makeSharedObject<TextDocument>();
}

Core::SharedPointer<TextCursor> TextDocument::createCursor()
{
    return Core::makeSharedObject<TextCursor>(Core::strongFromSelf(this));
}

void TextDocument::buildTextNodes(const std::function<void(const TextRun&)>& callback)
{
    if (bytes.isEmpty())
        return;
    TextRun run;
    // The run borrows the document's buffer, so its pointer holds only until bytes is next
    // resized.
    run.bytes = reinterpret_cast<const char*>(bytes.data());
    run.length = bytes.size();
    run.font = font;
    run.color = color;
    run.start = Raster::TextLayoutState::startingAt({0.0f, font ? font->ascender : 0.0f});
    callback(run);
}

Basl::String TextDocument::text() const
{
    return Basl::String::fromBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void TextDocument::setText(const Basl::String& text)
{
    bytes.clear();
    bytes.resize(text.size());
    // An empty vector may have no buffer, and memcpy must not get a null pointer even for zero
    // bytes.
    if (text.size() != 0)
        std::memcpy(bytes.data(), text.data(), text.size());
}

} // namespace Glimra
