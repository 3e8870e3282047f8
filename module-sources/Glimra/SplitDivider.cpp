/*
 * Turns a left-button drag into moveDivider calls on the owning split pane. The press sets
 * dragging and takes the mouse capture, each move passes its delta on, and the release ends both.
 */
#include "Glimra/SplitDivider.hpp"

#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/SplitPane.hpp"
#include "Glimra/Theme.hpp"
#include "Glimra/WorldMorph.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<SplitDivider> SplitDivider::create()
{
    return Core::makeSharedObject<SplitDivider>();
}

Math::Color SplitDivider::defaultColor()
{
    return Theme::current().dividerColor;
}

void SplitDivider::onMouseButtonDown(MorphMouseButtonDownEvent& event)
{
    if (event.button != MorphMouseButtonEvent::leftButton)
        return;
    dragging = true;
    changed();
    event.handled = true;
    if (WorldMorph* theWorld = world())
        theWorld->setMouseCapture(this);
}

void SplitDivider::onMouseMove(MorphMouseMoveEvent& event)
{
    if (!dragging)
        return;
    // With an owner that is not a SplitPane the cast gives null and the move has no effect.
    if (Core::SharedPointer<SplitPane> pane = Core::dynamicPointerCast<SplitPane>(owner()))
        pane->moveDivider(index, event.delta);
}

void SplitDivider::onMouseButtonUp(MorphMouseButtonUpEvent& event)
{
    if (event.button != MorphMouseButtonEvent::leftButton)
        return;
    // The base has to run before handled is set, as it returns early on a handled event and would
    // skip taking the focus.
    Morph::onMouseButtonUp(event);
    dragging = false;
    changed();
    event.handled = true;
    WorldMorph* theWorld = world();
    // Gives up the capture only while this divider holds it, so one that another morph has taken
    // stays.
    if (theWorld && theWorld->mouseCapture() == this)
        theWorld->setMouseCapture(nullptr);
}

NodePointer SplitDivider::buildOwnNode(const NodeBuilder&)
{
    const Math::Rectangle area = Math::Rectangle::extentOnly(extent());
    const Math::Rectangle grip{area.min + Math::Float2{2.0f, 2.0f}, area.max - Math::Float2{2.0f, 2.0f}};
    NodePointer bar = Scene2D::Scene2DRectangleNode::create(area, hoverFillColor());
    return bar->add(Scene2D::Scene2DRectangleNode::create(grip, Theme::current().dividerGripColor));
}

} // namespace Glimra
