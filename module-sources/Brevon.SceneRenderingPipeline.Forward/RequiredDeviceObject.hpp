// What the forward renderer cannot do without that a device may refuse (a binding, a texture, a
// view, a buffer, a framebuffer, a render pass): an empty answer raises the engine's error with
// a message naming what could not be made, so that nothing reads through an empty reference or
// draws with another object's state.
#pragma once
#include "Brevon.Runtime.Core/FrameBuffered.hpp"

#include "Korvel.Core/Raise.hpp"

#include <string_view>

namespace Brevon::Forward {

template <class T>
Core::SharedPointer<T> required(Core::SharedPointer<T> object, std::string_view message)
{
    if (!object)
        Core::raiseError(message.data(), message.size());
    return object;
}

// Every slot of the holder; one that is not whole is emptied first, so that its next use makes it
// again.
template <class T>
void requireEverySlot(Runtime::FrameBuffered<T>& holder, std::string_view message)
{
    for (const Core::SharedPointer<T>& slot : holder.slots)
        if (!slot) {
            holder.finalize();
            Core::raiseError(message.data(), message.size());
        }
}

} // namespace Brevon::Forward
