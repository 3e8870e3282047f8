// One cell of a layout policy: a morph, or a nested policy, with its options (margins, fill,
// weight, alignment). Options start at zero; the program's option blocks set them.
#pragma once

#include "Glimra/GlimraNamespaces.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Glimra {

class LayoutPolicy;
class Morph;

class LayoutElement : public Core::Shareable {
    KORVEL_CLASS(LayoutElement, Core::Shareable)

public:
    static constexpr std::uint32_t marginTop = 0x001;
    static constexpr std::uint32_t marginBottom = 0x002;
    static constexpr std::uint32_t marginLeft = 0x004;
    static constexpr std::uint32_t marginRight = 0x008;
    static constexpr std::uint32_t marginAll = marginTop | marginBottom | marginLeft | marginRight;
    // The target takes the whole cell, and the element is measured by its minimal extent.
    static constexpr std::uint32_t fill = 0x010;
    static constexpr std::uint32_t alignRight = 0x040;
    static constexpr std::uint32_t alignHorizontalCenter = 0x080;
    static constexpr std::uint32_t alignBottom = 0x100;
    static constexpr std::uint32_t alignVerticalCenter = 0x200;
    static constexpr std::uint32_t alignCenter = alignHorizontalCenter | alignVerticalCenter;

    static Core::SharedPointer<LayoutElement> forMorph(const Core::SharedPointer<Morph>& morph);
    static Core::SharedPointer<LayoutElement> forPolicy(const Core::SharedPointer<LayoutPolicy>& policy);

    virtual Math::Float2 minimalExtent() = 0;
    virtual Math::Float2 currentExtent() = 0;
    // Puts the target into the cell min-max.
    virtual void place(Math::Float2 min, Math::Float2 max) = 0;

    // What the margins add to the extent: the margin once for each side chosen.
    Math::Float2 marginExtent() const;
    // The extent the element asks for along both axes: minimal when filling, else current,
    // plus the margins.
    Math::Float2 size();
    // Where the target goes in a cell: inside the margins; the whole inner rectangle when
    // filling, else the target's extent aligned in it.
    Math::Rectangle placementIn(Math::Float2 cellMin, Math::Float2 cellMax);

    std::uint32_t flags = 0;
    float weight = 0.0f; // share of the free space along the policy's axis; 0 takes none
    float margin = 0.0f;

protected:
    LayoutElement() = default;
};

} // namespace Glimra
