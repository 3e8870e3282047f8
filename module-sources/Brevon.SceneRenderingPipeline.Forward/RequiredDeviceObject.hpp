// What the forward renderer cannot do without that a device may refuse (a binding, a texture, a
// view, a buffer, a framebuffer, a render pass): an empty answer raises the engine's error with
// a message naming what could not be made, so that nothing reads through an empty reference or
// draws with another object's state.
#pragma once
#include "Brevon.Runtime.Core/FrameBuffered.hpp"

#include "Korvel.Core/Raise.hpp"

#include <cstdint>

namespace Brevon::Forward {

template <class T, std::uint64_t N>
Core::SharedPointer<T> required(Core::SharedPointer<T> object, const char (&message)[N])
{
    if (!object)
        Core::raiseError(message);
    return object;
}

// Every slot of the holder; one that is not whole is emptied first, so that its next use makes it
// again.
template <class T, std::uint64_t N>
void requireEverySlot(Runtime::FrameBuffered<T>& holder, const char (&message)[N])
{
    for (const Core::SharedPointer<T>& slot : holder.slots)
        if (!slot) {
            holder.finalize();
            Core::raiseError(message);
        }
}

} // namespace Brevon::Forward
