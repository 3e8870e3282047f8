/*
 * Turns key and mouse events into a pressed state and an activation, and paints the button from
 * that state. The down handlers set pressed_, while the up handlers and the loss of focus clear
 * it. Every write is followed by changed(), because buildOwnNode reads the flag to choose the
 * gradient's direction.
 */
#include "Glimra/Button.hpp"

#include "Glimra/KeyCodes.hpp"
#include "Glimra/Label.hpp"
#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/MorphKeyboardEvents.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/Theme.hpp"
#include "Glimra/WorldMorph.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<Button> Button::create()
{
    return Core::makeSharedObject<Button>();
}

void Button::initialize()
{
    BorderedMorph::initialize();
    label_ = Label::create();
    addSubmorph(label_);
    Core::SharedPointer<LayoutPolicy> policy = createRowLayoutPolicy();
    // The layout element refers to the label, so the label must be created before this point.
    Core::SharedPointer<LayoutElement> element = LayoutElement::forMorph(label_);
    element->flags = LayoutElement::marginAll | LayoutElement::alignCenter;
    element->margin = 2.0f;
    policy->elements.add(element);
    setLayoutPolicy(policy);
    setOpened(true);
}

Math::Color Button::defaultColor()
{
    return Theme::current().buttonColor;
}

void Button::onKeyDown(MorphKeyDownEvent& event)
{
    if (event.isRepeat || event.keyCode != KeyCodes::returnKey)
        return;
    pressed_ = true;
    changed();
    event.handled = true;
}

void Button::onKeyUp(MorphKeyUpEvent& event)
{
    if (event.isRepeat || event.keyCode != KeyCodes::returnKey)
        return;
    // A Return pressed while another morph had the focus and released here finds pressed_ false,
    // so it is consumed without firing.
    if (pressed_) {
        pressed_ = false;
        changed();
        fireActivated();
    }
    event.handled = true;
}

void Button::onMouseButtonDown(MorphMouseButtonDownEvent& event)
{
    if (event.button != MorphMouseButtonEvent::leftButton)
        return;
    pressed_ = true;
    changed();
    event.handled = true;
    if (WorldMorph* theWorld = world())
        theWorld->setMouseCapture(this);
}

void Button::onMouseButtonUp(MorphMouseButtonUpEvent& event)
{
    if (event.button != MorphMouseButtonEvent::leftButton)
        return;
    BorderedMorph::onMouseButtonUp(event);
    pressed_ = false;
    changed();
    event.handled = true;
    WorldMorph* theWorld = world();
    // Gives the capture back only if this button still holds it, so a capture taken by another
    // morph since the press is left alone.
    if (theWorld && theWorld->mouseCapture() == this)
        theWorld->setMouseCapture(nullptr);
    // Tested last, so listeners run with the button already released. With an extent of 80 x 20, a
    // release at (90, 10) fires nothing.
    if (Math::Rectangle::extentOnly(extent()).containsPoint(event.position))
        fireActivated();
}

void Button::onKeyboardFocusLost(MorphKeyboardFocusLostEvent&)
{
    // Losing the focus while Return is held cancels the press, so the later key release does not
    // fire.
    pressed_ = false;
    changed();
}

NodePointer Button::buildOwnNode(const NodeBuilder&)
{
    const Math::Rectangle area = Math::Rectangle::extentOnly(extent());
    const Math::Color light = hoverFillColor();
    const Math::Color dark = Math::Color::darker(light);
    NodePointer fill = pressed_ ? Scene2D::Scene2DRectangleNode::createVerticalGradient(area, dark, light)
                                : Scene2D::Scene2DRectangleNode::createVerticalGradient(area, light, dark);
    return fill->add(Scene2D::Scene2DBorderRectangleNode::createOnePixel(area, currentBorderColor()));
}

void Button::setLabel(const Basl::String& text)
{
    label_->setText(text);
    label_->setExtent(label_->minimalExtent());
}

} // namespace Glimra
