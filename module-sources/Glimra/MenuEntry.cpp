#include "Glimra/MenuEntry.hpp"

#include "Glimra/Label.hpp"
#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/Theme.hpp"
#include "Glimra/WorldMorph.hpp"

namespace Glimra {

void MenuEntry::initialize()
{
    Morph::initialize();
    label_ = Label::create();
    addSubmorph(label_);
    Core::SharedPointer<LayoutPolicy> policy = createRowLayoutPolicy();
    Core::SharedPointer<LayoutElement> element = LayoutElement::forMorph(label_);
    element->flags = LayoutElement::marginAll | LayoutElement::alignCenter;
    element->margin = 3.0f;
    policy->elements.add(element);
    setLayoutPolicy(policy);
}

Math::Color MenuEntry::color()
{
    return Theme::current().menuHighlightColor;
}

NodePointer MenuEntry::buildOwnNode(const NodeBuilder& builder)
{
    return isHighlighted() ? Morph::buildOwnNode(builder) : NodePointer();
}

void MenuEntry::onMouseButtonUp(MorphMouseButtonUpEvent& event)
{
    event.handled = true;
    WorldMorph* theWorld = world();
    if (theWorld && theWorld->mouseCapture() == this)
        theWorld->setMouseCapture(nullptr);
}

void MenuEntry::setText(const Basl::String& text)
{
    label_->setText(text);
    label_->setExtent(label_->minimalExtent());
    fitToMinimalExtent();
}

} // namespace Glimra
