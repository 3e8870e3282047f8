/*
 * Measures and places elements along whichever axis direction returns. Multiplying by the axis or
 * by its complement picks out one component, so the same code serves rows and columns. Layout
 * first totals weights and fixed sizes, then walks the elements again in order to place their
 * cells.
 */
#include "Glimra/LayoutPolicy.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {
namespace {

float dot(Math::Float2 a, Math::Float2 b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

Core::SharedPointer<LayoutPolicy> LayoutPolicy::create()
{
    return Core::makeSharedObject<LayoutPolicy>();
}

Core::SharedPointer<LayoutPolicy> createRowLayoutPolicy()
{
    return Core::makeSharedObject<RowLayoutPolicy>();
}

// In a column, extents of 30 by 10 and 50 by 20 give along (0, 30) and widest (50, 0), together
// (50, 30).
Math::Float2 LayoutPolicy::minimalExtent()
{
    const Math::Float2 axis = direction();
    const Math::Float2 across = Math::Float2{1.0f, 1.0f} - axis;
    Math::Float2 along;
    Math::Float2 widest;
    for (std::uint64_t i = 0; i < elements.size(); ++i) {
        const Core::SharedPointer<LayoutElement> element = elements[i];
        const Math::Float2 extent = element->minimalExtent() + element->marginExtent();
        along = along + extent * axis;
        widest = Math::maximum(widest, extent * across);
    }
    return along + widest;
}

void LayoutPolicy::layout(Math::Float2 min, Math::Float2 max)
{
    if (elements.isEmpty())
        return;
    // A lone element gets the whole area, whatever its weight or size.
    if (elements.size() == 1) {
        const Core::SharedPointer<LayoutElement> only = elements[0];
        only->place(min, max);
        return;
    }

    const Math::Float2 axis = direction();
    const Math::Float2 area = max - min;
    float totalWeight = 0.0f;
    float fixed = 0.0f;
    for (std::uint64_t i = 0; i < elements.size(); ++i) {
        const Core::SharedPointer<LayoutElement> element = elements[i];
        if (element->weight > 0.0f)
            totalWeight += element->weight;
        else
            fixed += dot(element->size(), axis);
    }
    const float freeLength = dot(axis, area) - fixed;
    // Clamped at zero, so weighted cells get no length rather than a negative one when the fixed
    // sizes use up the area.
    const Math::Float2 free = axis * (freeLength > 0.0f ? freeLength : 0.0f);
    const Math::Float2 across = (Math::Float2{1.0f, 1.0f} - axis) * area;

    Math::Float2 position = min;
    for (std::uint64_t i = 0; i < elements.size(); ++i) {
        const Core::SharedPointer<LayoutElement> element = elements[i];
        // With 80 free and weights 1 and 3, the cells get 20 and 60. The division is reached only
        // for a positive weight, so totalWeight is positive too.
        Math::Float2 cell = element->weight > 0.0f ? free * element->weight / totalWeight : element->size() * axis;
        cell = cell + across;
        element->place(position, position + cell);
        position = position + cell * axis;
    }
}

} // namespace Glimra
