/*
 * Lines panes and dividers up along axis() and lets a drag trade length between two neighbours.
 * addPane keeps one divider fewer than panes, so divider i lies between panes i and i + 1, and
 * both layout and dragging rely on that. applyLayout turns weights into lengths; moveDivider turns
 * dragged lengths back into weights, so that the next layout keeps the result.
 */
#include "Glimra/SplitPane.hpp"

#include "Glimra/SplitDivider.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cmath>

namespace Glimra {

Core::SharedPointer<HorizontalSplitPane> HorizontalSplitPane::create()
{
    return Core::makeSharedObject<HorizontalSplitPane>();
}

Core::SharedPointer<VerticalSplitPane> VerticalSplitPane::create()
{
    return Core::makeSharedObject<VerticalSplitPane>();
}

void SplitPane::initialize()
{
    Morph::initialize();
    setOpened(true);
}

Core::SharedPointer<SplitDivider> SplitPane::createDivider()
{
    return SplitDivider::create();
}

void SplitPane::addPane(const Core::SharedPointer<Morph>& morph, float weight)
{
    panes_.add({morph, weight});
    addSubmorph(morph);
    if (panes_.size() >= 2) {
        Core::SharedPointer<SplitDivider> divider = createDivider();
        // Read before the divider is added: the first one, made with the second pane, gets 0 and
        // joins panes 0 and 1.
        divider->index = dividers_.size();
        dividers_.add(divider);
        addSubmorph(divider);
    }
    extentChangedLayout();
}

void SplitPane::applyLayout()
{
    if (panes_.isEmpty())
        return;
    const Math::Float2 extent = this->extent();
    if (panes_.size() == 1) {
        panes_[0].morph->setBounds(Math::Rectangle::extentOnly(extent));
        return;
    }

    const Math::Float2 a = axis();
    float totalWeight = 0.0f;
    for (const Pane& pane : panes_)
        totalWeight += pane.weight;
    // The first divider's thickness is used for all of them.
    const float thickness = dot(dividers_[0]->minimalExtent(), a);
    // Keeps only the part of the extent across the axis: (205, 80) on a horizontal split gives (0,
    // 80), to which a * length adds the width.
    const Math::Float2 across = extent * (Math::Float2{1.0f, 1.0f} - a);
    const float room = dot(extent, a) - float(dividers_.size()) * thickness;
    // When the dividers alone need more than the extent, the panes get length 0 instead of a
    // negative one.
    const float available = room > 0.0f ? room : 0.0f;

    Math::Float2 offset;
    for (std::uint64_t i = 0; i < panes_.size(); ++i) {
        const Pane pane = panes_[i];
        // With 205 along the axis, one divider of 5 and weights 1 and 3, available is 200: the
        // panes get 50 and 150, and the second starts at 55.
        const float length = available * pane.weight / totalWeight;
        pane.morph->setBounds(Math::Rectangle::originExtent(offset, across + a * length));
        offset = offset + a * length;
        if (i < dividers_.size()) {
            const Core::SharedPointer<SplitDivider> divider = dividers_[i];
            divider->setBounds(Math::Rectangle::originExtent(offset, across + a * thickness));
            offset = offset + a * thickness;
        }
    }
}

void SplitPane::moveDivider(std::uint64_t index, Math::Float2 delta)
{
    const Math::Float2 a = axis();
    const float d = dot(delta, a);
    // A NaN let through here could end up in the stored weights and spoil later layouts.
    if (d == 0.0f || std::isnan(d))
        return;
    const Core::SharedPointer<SplitDivider> divider = dividers_[index];
    Pane& before = panes_[index];
    Pane& after = panes_[index + 1];

    const float lengthBefore = lengthOf(*before.morph);
    const float lengthAfter = lengthOf(*after.morph);
    // Neighbours without length have none to share: their weights would become infinite.
    if (!(lengthBefore + lengthAfter > 0.0f))
        return;
    const float minimumBefore = dot(before.morph->minimalExtent(), a);
    const float minimumAfter = dot(after.morph->minimalExtent(), a);
    // A drag stops where either neighbour reaches its minimal length, so that one gives what
    // the other takes; clamping each alone would grow their sum, and the next layout would
    // take the difference from the other panes.
    float moved = d;
    // Lengths 100 and 60 with minimums of 20 and a drag of 50 give moved = 40, hence 140 and 20.
    // If the two minimums do not fit together the limits would cross, so the clamp is left out.
    if (minimumBefore + minimumAfter <= lengthBefore + lengthAfter)
        moved = std::fmin(std::fmax(moved, minimumBefore - lengthBefore), lengthAfter - minimumAfter);
    const float newBefore = std::fmax(minimumBefore, lengthBefore + moved);
    const float newAfter = std::fmax(minimumAfter, lengthAfter - moved);
    // Taken before either weight changes, because both new weights are scaled by it. With weights
    // summing to 2, lengths 140 and 20 become 1.75 and 0.25.
    const float weightSum = before.weight + after.weight;
    before.weight = newBefore * weightSum / (lengthBefore + lengthAfter);
    after.weight = newAfter * weightSum / (lengthBefore + lengthAfter);

    // Only the two neighbours and the divider move; the other panes stay where they are.
    const Math::Float2 across = extent() * (Math::Float2{1.0f, 1.0f} - a);
    const Math::Float2 start = before.morph->bounds().min;
    before.morph->setBounds(Math::Rectangle::originExtent(start, across + a * newBefore));
    const Math::Float2 dividerStart = start + a * newBefore;
    const Math::Float2 dividerExtent = divider->bounds().extent();
    divider->setBounds(Math::Rectangle::originExtent(dividerStart, dividerExtent));
    const Math::Float2 afterStart = dividerStart + a * dot(dividerExtent, a);
    after.morph->setBounds(Math::Rectangle::originExtent(afterStart, across + a * newAfter));
}

} // namespace Glimra
