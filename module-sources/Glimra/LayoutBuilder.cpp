/*
 * Turns nested layout blocks into policies, elements and submorphs. Each nested call makes an
 * inner builder, runs the block on it to the end, and only then hands the finished policy or split
 * pane to the outer builder through nest or add. Box builders pass their own container down, so
 * columns nested in one another share one parent morph, while a split pane builder supplies a
 * fresh morph for each column.
 */
#include "Glimra/LayoutBuilder.hpp"

#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/SplitPane.hpp"

namespace Glimra {

void LayoutBuilder::column(const LayoutBlock& block)
{
    // The container is fetched before nest, because a split pane builder creates the column's
    // morph in nestingContainer and uses it up in nest.
    Core::SharedPointer<LayoutPolicy> policy = LayoutPolicy::create();
    BoxLayoutBuilder inner(nestingContainer(), policy);
    block(inner);
    nest(policy, {});
}

void LayoutBuilder::addMorph(const Core::SharedPointer<Morph>& morph, const LayoutOptions& options)
{
    add(morph, options);
}

void LayoutBuilder::horizontalSplit(const LayoutBlock& block, const LayoutOptions& options)
{
    split(HorizontalSplitPane::create(), block, options);
}

void LayoutBuilder::verticalSplit(const LayoutBlock& block, const LayoutOptions& options)
{
    split(VerticalSplitPane::create(), block, options);
}

void LayoutBuilder::split(
    const Core::SharedPointer<SplitPane>& pane, const LayoutBlock& block, const LayoutOptions& options)
{
    SplitPaneBuilder inner(pane);
    block(inner);
    add(pane, options);
}

// Needs a policy, which nest and add check first. Given options replace the default fill, so a
// block that sets only a weight leaves the element unfilled.
void BoxLayoutBuilder::append(const Core::SharedPointer<LayoutElement>& element, const LayoutOptions& options)
{
    if (options)
        options(*element);
    else
        element->flags |= LayoutElement::fill;
    policy_->elements.add(element);
}

void BoxLayoutBuilder::nest(const Core::SharedPointer<LayoutPolicy>& policy, const LayoutOptions& options)
{
    if (!policy_) {
        // A nested layout is the whole content: it fills the container unless told otherwise.
        setContentPolicy(
            policy, options ? options : [](LayoutElement& e) { e.flags |= LayoutElement::fill; });
        return;
    }
    append(LayoutElement::forPolicy(policy), options);
}

void BoxLayoutBuilder::add(const Core::SharedPointer<Morph>& morph, const LayoutOptions& options)
{
    if (!policy_) {
        setContent(morph, options);
        return;
    }
    append(LayoutElement::forMorph(morph), options);
    container_->addSubmorph(morph);
}

void BoxLayoutBuilder::setContent(const Core::SharedPointer<Morph>& morph, const LayoutOptions& options)
{
    Core::SharedPointer<LayoutPolicy> policy = LayoutPolicy::create();
    Core::SharedPointer<LayoutElement> element = LayoutElement::forMorph(morph);
    if (options)
        options(*element);
    policy->elements.add(element);
    container_->setLayoutPolicy(policy);
    container_->addSubmorph(morph);
}

// Adds no submorph: the inner builder has already put the column's morphs into this container.
void BoxLayoutBuilder::setContentPolicy(const Core::SharedPointer<LayoutPolicy>& content, const LayoutOptions& options)
{
    Core::SharedPointer<LayoutPolicy> policy = LayoutPolicy::create();
    Core::SharedPointer<LayoutElement> element = LayoutElement::forPolicy(content);
    if (options)
        options(*element);
    policy->elements.add(element);
    container_->setLayoutPolicy(policy);
}

Core::SharedPointer<Morph> SplitPaneBuilder::nestingContainer()
{
    nestedPane_ = Morph::create();
    nestedPane_->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    return nestedPane_;
}

// Options are ignored here and in add, so no element exists for them to adjust.
void SplitPaneBuilder::nest(const Core::SharedPointer<LayoutPolicy>& policy, const LayoutOptions&)
{
    // Covers a direct call to nest, without column having asked for a container.
    if (!nestedPane_)
        nestingContainer();
    Core::SharedPointer<Morph> holder = std::move(nestedPane_);
    holder->setLayoutPolicy(policy);
    holder->setOpened(true);
    pane_->addPane(holder, 1.0f);
}

void SplitPaneBuilder::add(const Core::SharedPointer<Morph>& morph, const LayoutOptions&)
{
    pane_->addPane(morph, 1.0f);
}

} // namespace Glimra
