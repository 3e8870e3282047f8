// Builds a morph's layout and submorphs in one pass: a layout block gets a builder and adds
// morphs, columns and split panes to it, each as an element of the builder's policy (or a pane
// of its split pane), with an options block that adjusts the element.
//
//   world->buildLayout([&](LayoutBuilder& content) {
//       content.column([&](LayoutBuilder& column) {
//           column.addMorph(menuBar, expand);
//           column.horizontalSplit([&](LayoutBuilder& split) { ... }, expandWithWeight);
//       });
//   });
#pragma once

#include "Glimra/LayoutElement.hpp"

#include "Korvel.Core/SharedPointer.hpp"

#include <functional>

namespace Glimra {

class LayoutPolicy;
class Morph;
class SplitPane;

class LayoutBuilder;
using LayoutBlock = std::function<void(LayoutBuilder&)>;
// Adjusts a new element; an empty one means that none was given.
using LayoutOptions = std::function<void(LayoutElement&)>;

class LayoutBuilder {
public:
    virtual ~LayoutBuilder() = default;

    // Adds an element for a nested policy; without options it fills its cell.
    virtual void nest(const Core::SharedPointer<LayoutPolicy>& policy, const LayoutOptions& options) = 0;
    // Adds an element for the morph, and the morph as a submorph.
    virtual void add(const Core::SharedPointer<Morph>& morph, const LayoutOptions& options) = 0;

    // A column policy whose elements block adds, nested here.
    void column(const LayoutBlock& block);
    void addMorph(const Core::SharedPointer<Morph>& morph, const LayoutOptions& options = {});
    // A split pane whose panes block adds, added here like a morph.
    void horizontalSplit(const LayoutBlock& block, const LayoutOptions& options = {});
    void verticalSplit(const LayoutBlock& block, const LayoutOptions& options = {});

protected:
    // The morph that the morphs of a nested column become submorphs of.
    virtual Core::SharedPointer<Morph> nestingContainer() = 0;

private:
    void split(const Core::SharedPointer<SplitPane>& pane, const LayoutBlock& block, const LayoutOptions& options);
};

// A builder over a box policy of a container morph. Without a policy it is the builder that
// Morph::buildLayout hands out: it gives the container a new column policy holding the one
// element it adds.
class BoxLayoutBuilder final : public LayoutBuilder {
public:
    BoxLayoutBuilder(Core::SharedPointer<Morph> container, Core::SharedPointer<LayoutPolicy> policy)
        : container_(std::move(container)), policy_(std::move(policy))
    {
    }

    void nest(const Core::SharedPointer<LayoutPolicy>& policy, const LayoutOptions& options) override;
    // Without a policy the morph's element has no options unless some are given; in a box it
    // fills its cell unless options are given.
    void add(const Core::SharedPointer<Morph>& morph, const LayoutOptions& options) override;

    // The root builder's two operations.
    void setContent(const Core::SharedPointer<Morph>& morph, const LayoutOptions& options);
    void setContentPolicy(const Core::SharedPointer<LayoutPolicy>& policy, const LayoutOptions& options);

protected:
    Core::SharedPointer<Morph> nestingContainer() override { return container_; }

private:
    void append(const Core::SharedPointer<LayoutElement>& element, const LayoutOptions& options);

    Core::SharedPointer<Morph> container_;
    Core::SharedPointer<LayoutPolicy> policy_;
};

// A builder over a split pane: every morph becomes a pane of weight 1; a nested column gets a
// transparent morph of its own as its pane.
class SplitPaneBuilder final : public LayoutBuilder {
public:
    explicit SplitPaneBuilder(Core::SharedPointer<SplitPane> pane) : pane_(std::move(pane)) { }

    const Core::SharedPointer<SplitPane>& splitPane() const { return pane_; }
    void nest(const Core::SharedPointer<LayoutPolicy>& policy, const LayoutOptions& options) override;
    void add(const Core::SharedPointer<Morph>& morph, const LayoutOptions& options) override;

protected:
    Core::SharedPointer<Morph> nestingContainer() override;

private:
    Core::SharedPointer<SplitPane> pane_;
    Core::SharedPointer<Morph> nestedPane_;
};

} // namespace Glimra
