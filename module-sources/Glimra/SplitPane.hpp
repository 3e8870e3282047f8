// A container that shares its length along one axis between panes by weight, with a draggable
// divider between each two neighbours. A drag moves length from one neighbour to the other
// (keeping the sum of their weights) and stops at their minimal extents. The pane itself is
// transparent.
#pragma once

#include "Glimra/Morph.hpp"

namespace Glimra {

class SplitDivider;

class SplitPane : public Morph {
    KORVEL_CLASS(SplitPane, Morph)

public:
    struct Pane {
        Core::SharedPointer<Morph> morph;
        float weight = 0.0f;
    };

    void initialize() override;
    Math::Color defaultColor() override { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    void applyLayout() override;

    // (1, 0) for a horizontal split, (0, 1) for a vertical one.
    virtual Math::Float2 axis() = 0;
    virtual Core::SharedPointer<SplitDivider> createDivider();

    // Appends the pane, with a divider before it from the second pane on, and lays out again.
    void addPane(const Core::SharedPointer<Morph>& morph, float weight);
    // Moves divider index by the part of delta along the axis. Raises the index check when the
    // divider or the pane after it does not exist.
    void moveDivider(std::uint64_t index, Math::Float2 delta);

    const Basl::Vector<Pane>& panes() const { return panes_; }
    const Basl::Vector<Core::SharedPointer<SplitDivider>>& dividers() const { return dividers_; }

protected:
    SplitPane() = default;

private:
    float lengthOf(Morph& morph) { return dot(morph.bounds().extent(), axis()); }
    static float dot(Math::Float2 a, Math::Float2 b) { return a.x * b.x + a.y * b.y; }

    Basl::Vector<Pane> panes_;
    Basl::Vector<Core::SharedPointer<SplitDivider>> dividers_;
};

class HorizontalSplitPane final : public SplitPane {
    KORVEL_CLASS(HorizontalSplitPane, SplitPane)

public:
    static Core::SharedPointer<HorizontalSplitPane> create();
    Math::Float2 axis() override { return {1.0f, 0.0f}; }
};

class VerticalSplitPane final : public SplitPane {
    KORVEL_CLASS(VerticalSplitPane, SplitPane)

public:
    static Core::SharedPointer<VerticalSplitPane> create();
    Math::Float2 axis() override { return {0.0f, 1.0f}; }
};

} // namespace Glimra
