// Geometry, the tree, drawing and layout of a morph; the routing of events is in
// MorphEventRouting.cpp.
#include "Glimra/Morph.hpp"

#include "Glimra/LayoutBuilder.hpp"
#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/MorphUserActionEvents.hpp"
#include "Glimra/ScopedFlag.hpp"
#include "Glimra/WorldMorph.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DClipRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cmath>

namespace Glimra {
namespace {

// NaN on both sides counts as agreeing, so that a NaN extent compares as unchanged.
bool agree(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool agree(Math::Float2 a, Math::Float2 b)
{
    return agree(a.x, b.x) && agree(a.y, b.y);
}

} // namespace

Core::SharedPointer<Morph> Morph::create()
{
    return Core::makeSharedObject<Morph>();
}

void Morph::initialize()
{
    bounds_ = defaultBounds();
    color_ = defaultColor();
}

// A morph still listed by its owner cannot get here (the owner holds it), so there is nothing
// to take out of a list; submorphs that live on see their owner gone.
Morph::~Morph() = default;

void Morph::handleEvent(MorphEvent& event)
{
    event.accept(*this);
}

void Morph::setExtent(Math::Float2 extent)
{
    setBounds(Math::Rectangle::originExtent(bounds_.min, extent));
}

Math::Float2 Morph::worldPosition()
{
    Core::SharedPointer<Morph> holder = owner();
    return holder ? bounds_.min + holder->worldPosition() : bounds_.min;
}

void Morph::setPosition(Math::Float2 position)
{
    setBounds(Math::Rectangle::originExtent(position, extent()));
}

void Morph::movePositionTo(Math::Float2 position)
{
    bounds_ = Math::Rectangle::originExtent(position, extent());
    positionChanged();
}

void Morph::resizeExtentTo(Math::Float2 extent)
{
    bounds_ = Math::Rectangle::originExtent(bounds_.min, extent);
    extentChanged();
}

void Morph::setBounds(const Math::Rectangle& bounds)
{
    if (bounds == bounds_)
        return;
    const Math::Rectangle old = bounds_;
    bounds_ = bounds;
    if (agree(old.extent(), bounds.extent()))
        positionChanged();
    else if (old.min == bounds.min)
        extentChanged();
    else
        boundsChanged();
}

Math::Float2 Morph::minimalExtent()
{
    const Math::Float2 own = ownMinimalExtent();
    return layoutPolicy_ ? Math::maximum(own, layoutPolicy_->minimalExtent()) : own;
}

void Morph::setColor(Math::Color color)
{
    color_ = color;
    changed();
}

NodePointer Morph::buildNode(const NodeBuilder& builder)
{
    NodePointer node = buildContentNode(builder);
    if (clipsSubmorphs())
        node = Scene2D::Scene2DClipRectangleNode::create(Math::Rectangle::extentOnly(extent()), std::move(node));
    return Scene2D::Scene2DTransformNode::createTranslation(bounds_.min, std::move(node));
}

NodePointer Morph::buildContentNode(const NodeBuilder& builder)
{
    NodePointer own = buildOwnNode(builder);
    NodePointer overlay = buildOverlayNode(builder);
    const Basl::Vector<Core::SharedPointer<Morph>>& list = submorphs();
    if (list.isEmpty())
        return own ? own->add(overlay) : overlay;
    Core::SharedPointer<Scene2D::Scene2DContainerNode> container = Scene2D::Scene2DContainerNode::make();
    container->addChild(own);
    for (std::uint64_t i = 0; i < list.size(); ++i) {
        const Core::SharedPointer<Morph> submorph = list[i];
        container->addChild(submorph->buildNode(builder));
    }
    container->addChild(overlay);
    return container;
}

NodePointer Morph::buildOwnNode(const NodeBuilder&)
{
    return Scene2D::Scene2DRectangleNode::create(Math::Rectangle::extentOnly(extent()), color());
}

void Morph::submorphGeometryChanged()
{
    if (opened_)
        layout();
}

void Morph::changed()
{
    if (changePropagationStopped_)
        return;
    if (Core::SharedPointer<Morph> holder = owner())
        holder->submorphChanged();
}

void Morph::extentChangedLayout()
{
    if (opened_)
        layout();
}

void Morph::extentChanged()
{
    changed();
    extentChangedLayout();
    if (Core::SharedPointer<Morph> holder = owner())
        holder->submorphGeometryChanged();
}

void Morph::positionChanged()
{
    if (Core::SharedPointer<Morph> holder = owner())
        holder->submorphGeometryChanged();
}

void Morph::boundsChanged()
{
    changed();
    if (opened_)
        layout();
    if (Core::SharedPointer<Morph> holder = owner())
        holder->submorphGeometryChanged();
}

void Morph::fitToMinimalExtent()
{
    setExtent(minimalExtent());
    layout();
}

void Morph::applyLayout()
{
    // Held for the call: the layout may run code that replaces the policy.
    if (Core::SharedPointer<LayoutPolicy> policy = layoutPolicy_)
        policy->layout({}, extent());
}

void Morph::layout()
{
    if (layoutInProgress_)
        return;
    ScopedFlag inProgress(layoutInProgress_);
    applyLayout();
}

void Morph::removeFromOwner()
{
    if (Core::SharedPointer<Morph> holder = owner())
        holder->removeSubmorph(Core::strongFromSelf(this));
}

void Morph::setOwner(Morph& owner)
{
    owner_ = Core::strongFromSelf(&owner);
}

void Morph::removeSubmorph(const Core::SharedPointer<Morph>& morph)
{
    if (!morph)
        return;
    // The argument may be the list's own entry, which the removal destroys.
    const Core::SharedPointer<Morph> removed = morph;
    submorphs_.remove(removed);
    removed->clearOwner();
    changed();
}

void Morph::addSubmorph(const Core::SharedPointer<Morph>& morph)
{
    if (!morph)
        return;
    submorphs_.add(morph);
    morph->setOwner(*this);
    changed();
}

Math::Float2 Morph::absolutePosition()
{
    Core::SharedPointer<Morph> holder = owner();
    return holder ? holder->absolutePosition() + bounds_.min : bounds_.min;
}

Morph* Morph::keyboardFocus()
{
    Core::SharedPointer<Morph> holder = owner();
    return holder ? holder->keyboardFocus() : nullptr;
}

Morph* Morph::hoveredMorph()
{
    Core::SharedPointer<Morph> holder = owner();
    return holder ? holder->hoveredMorph() : nullptr;
}

Morph* Morph::mouseCapture()
{
    Core::SharedPointer<Morph> holder = owner();
    return holder ? holder->mouseCapture() : nullptr;
}

WorldMorph* Morph::world()
{
    Core::SharedPointer<Morph> holder = owner();
    return holder ? holder->world() : nullptr;
}

bool Morph::hasKeyboardFocus()
{
    if (!handlesKeyboard())
        return false;
    if (isFocusable())
        return keyboardFocus() == this;
    Core::SharedPointer<Morph> holder = owner();
    return holder && holder->hasKeyboardFocus();
}

Core::SharedPointer<Raster::StandardCursor> Morph::cursor()
{
    Core::SharedPointer<Morph> holder = owner();
    return holder ? holder->cursor() : Raster::StandardCursor::arrow();
}

void Morph::fireActivated()
{
    MorphActivatedEvent event;
    dispatchToHandlers(event);
}

void Morph::buildLayout(const std::function<void(LayoutBuilder&)>& block)
{
    BoxLayoutBuilder builder(Core::strongFromSelf(this), {});
    block(builder);
}

Math::Color Morph::hoverFillColor()
{
    const Math::Color fill = color();
    if (hoveredMorph() != this)
        return fill;
    return Math::Color::slightlyLighter(Math::Color::slightlyLighter(fill));
}

void Morph::setLayoutPolicy(Core::SharedPointer<LayoutPolicy> policy)
{
    layoutPolicy_ = std::move(policy);
}

} // namespace Glimra
