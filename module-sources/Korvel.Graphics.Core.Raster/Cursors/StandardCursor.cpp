/*
 * Keeps one shared cursor per index in a static table: forIndex makes a missing one on demand, and
 * after releaseAll it would make new objects.
 */
#include "Korvel.Graphics.Core.Raster/Cursors/StandardCursor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

namespace Korvel::Graphics::Raster {
namespace {

constinit Core::SharedPointer<StandardCursor> slots[StandardCursor::kindCount];

} // namespace

Core::SharedPointer<StandardCursor> StandardCursor::create()
{
    return Core::makeSharedObject<StandardCursor>();
}

Core::SharedPointer<StandardCursor> StandardCursor::forIndex(std::uint32_t index)
{
    if (index >= kindCount)
        Core::raiseIndexOutOfBounds();
    Core::SharedPointer<StandardCursor>& slot = slots[index];
    if (!slot) {
        slot = create();
        // create leaves index_ at 0, so the slot's number is written before anyone receives the
        // cursor.
        slot->index_ = index;
    }
    return slot;
}

void StandardCursor::releaseAll()
{
    for (std::uint32_t i = 0; i < kindCount; ++i)
        slots[i].reset();
}

} // namespace Korvel::Graphics::Raster
