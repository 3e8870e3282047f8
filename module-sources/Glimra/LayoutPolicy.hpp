// Arranges layout elements along one axis (the direction): elements without weight keep their
// size along it, weighted ones share the space left in proportion to their weights, and every
// cell spans the whole extent across it. Nothing shrinks when the fixed sizes exceed the area:
// the last cells then lie beyond it. The plain policy is a column; RowLayoutPolicy a row.
#pragma once

#include "Glimra/LayoutElement.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Glimra {

class LayoutPolicy : public Core::Shareable {
    KORVEL_CLASS(LayoutPolicy, Core::Shareable)

public:
    // A new column policy.
    static Core::SharedPointer<LayoutPolicy> create();

    // The elements' minimal extents with margins, summed along the axis, the largest across it.
    virtual Math::Float2 minimalExtent();
    virtual void layout(Math::Float2 min, Math::Float2 max);
    virtual Math::Float2 preferredExtent() { return minimalExtent(); }
    virtual Math::Float2 direction() { return {0.0f, 1.0f}; }

    Basl::Vector<Core::SharedPointer<LayoutElement>> elements;
};

class RowLayoutPolicy final : public LayoutPolicy {
    KORVEL_CLASS(RowLayoutPolicy, LayoutPolicy)

public:
    Math::Float2 direction() override { return {1.0f, 0.0f}; }
};

Core::SharedPointer<LayoutPolicy> createRowLayoutPolicy();

} // namespace Glimra
