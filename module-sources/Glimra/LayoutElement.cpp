// The two kinds of element: a morph is placed by its bounds, a nested policy lays its own
// elements out in the cell.
#include "Glimra/LayoutElement.hpp"

#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/Morph.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {
namespace {

class MorphLayoutElement final : public LayoutElement {
    KORVEL_CLASS(MorphLayoutElement, LayoutElement)

public:
    explicit MorphLayoutElement(Core::SharedPointer<Morph> target) : target_(std::move(target)) { }

    Math::Float2 minimalExtent() override { return target_->minimalExtent(); }
    Math::Float2 currentExtent() override { return target_->bounds().extent(); }
    // Overwrites the bounds, so currentExtent afterwards reports the result of this placement.
    void place(Math::Float2 min, Math::Float2 max) override { target_->setBounds(placementIn(min, max)); }

private:
    Core::SharedPointer<Morph> target_;
};

class PolicyLayoutElement final : public LayoutElement {
    KORVEL_CLASS(PolicyLayoutElement, LayoutElement)

public:
    explicit PolicyLayoutElement(Core::SharedPointer<LayoutPolicy> target) : target_(std::move(target)) { }

    Math::Float2 minimalExtent() override { return target_->minimalExtent(); }
    // Equals the minimal extent unless the policy overrides preferredExtent.
    Math::Float2 currentExtent() override { return target_->preferredExtent(); }
    void place(Math::Float2 min, Math::Float2 max) override
    {
        // The nested policy gets its area in the same coordinates as this cell, so its morphs must
        // have the same parent as those placed beside it.
        const Math::Rectangle area = placementIn(min, max);
        target_->layout(area.min, area.max);
    }

private:
    Core::SharedPointer<LayoutPolicy> target_;
};

} // namespace

Core::SharedPointer<LayoutElement> LayoutElement::forMorph(const Core::SharedPointer<Morph>& morph)
{
    return Core::makeSharedObject<MorphLayoutElement>(morph);
}

Core::SharedPointer<LayoutElement> LayoutElement::forPolicy(const Core::SharedPointer<LayoutPolicy>& policy)
{
    return Core::makeSharedObject<PolicyLayoutElement>(policy);
}

Math::Float2 LayoutElement::marginExtent() const
{
    auto count = [this](std::uint32_t bit) { return (flags & bit) != 0 ? margin : 0.0f; };
    return {count(marginLeft) + count(marginRight), count(marginTop) + count(marginBottom)};
}

// A filling target's current extent is merely what its last placement gave it; measuring by the
// minimal extent lets its cell become smaller again.
Math::Float2 LayoutElement::size()
{
    return ((flags & fill) != 0 ? minimalExtent() : currentExtent()) + marginExtent();
}

// For a cell from (0, 0) to (100, 40) with a margin of 4 on all sides, the inner area is 92 by 32
// at (4, 4). A 52 by 12 target leaves 40 by 20 free, so alignRight with alignVerticalCenter puts
// it at (44, 14).
Math::Rectangle LayoutElement::placementIn(Math::Float2 cellMin, Math::Float2 cellMax)
{
    const Math::Float2 offset{(flags & marginLeft) != 0 ? margin : 0.0f, (flags & marginTop) != 0 ? margin : 0.0f};
    const Math::Float2 innerExtent = Math::maximum(Math::Float2{}, (cellMax - cellMin) - marginExtent());
    Math::Float2 origin = cellMin + offset;
    if ((flags & fill) != 0)
        return Math::Rectangle::originExtent(origin, innerExtent);

    const Math::Float2 extent = Math::maximum(minimalExtent(), currentExtent());
    // A target larger than the inner area has no free space: it stays at the top-left inner corner
    // and extends past the right or bottom.
    const Math::Float2 free = Math::maximum(Math::Float2{}, innerExtent - extent);
    // Right wins over centre when both flags are set, as bottom does below; with neither, the
    // target stays at the left or top.
    if ((flags & alignRight) != 0)
        origin.x += free.x;
    else if ((flags & alignHorizontalCenter) != 0)
        origin.x += free.x * 0.5f;
    if ((flags & alignBottom) != 0)
        origin.y += free.y;
    else if ((flags & alignVerticalCenter) != 0)
        origin.y += free.y * 0.5f;
    return Math::Rectangle::originExtent(origin, extent);
}

} // namespace Glimra
