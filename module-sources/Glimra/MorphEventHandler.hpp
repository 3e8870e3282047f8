// A listener of a morph: an action run for every event of one class, or of a class derived
// from it, that the morph dispatches to its handlers.
#pragma once

#include "Glimra/MorphEvent.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <functional>

namespace Glimra {

using MorphAction = std::function<void(MorphEvent&)>;

class MorphEventHandler final : public Core::Shareable {
    KORVEL_CLASS(MorphEventHandler, Core::Shareable)

public:
    MorphEventHandler(const Core::TypeDescriptor& eventClass, MorphAction action)
        : eventClass_(&eventClass), action_(std::move(action))
    {
    }

    bool matches(const MorphEvent& event) const { return Core::isKindOf(event, *eventClass_); }
    // Raises "Trying to call invalid Basl Function wrapper." when the action is empty.
    void invoke(MorphEvent& event) const;

private:
    const Core::TypeDescriptor* eventClass_;
    MorphAction action_;
};

} // namespace Glimra
