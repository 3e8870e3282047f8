// What widgets tell their listeners: a button or menu item was activated, a list's selection
// changed.
#pragma once

#include "Glimra/MorphEvent.hpp"

namespace Glimra {

class MorphUserActionEvent : public MorphEvent {
    KORVEL_CLASS(MorphUserActionEvent, MorphEvent)

protected:
    MorphUserActionEvent() = default;
};

class MorphActivatedEvent final : public MorphUserActionEvent {
    KORVEL_CLASS(MorphActivatedEvent, MorphUserActionEvent)

public:
    MorphActivatedEvent() = default;
    void accept(Morph& morph) override;
};

class MorphSelectionChangedEvent final : public MorphUserActionEvent {
    KORVEL_CLASS(MorphSelectionChangedEvent, MorphUserActionEvent)

public:
    MorphSelectionChangedEvent() = default;
    void accept(Morph& morph) override;
};

} // namespace Glimra
