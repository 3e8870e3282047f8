// The bar between two panes of a split pane. Dragging it with the left button moves the length
// between its neighbours; the world captures the mouse for it while the button is down.
#pragma once

#include "Glimra/Morph.hpp"

#include <cstdint>

namespace Glimra {

class SplitDivider final : public Morph {
    KORVEL_CLASS(SplitDivider, Morph)

public:
    static constexpr float thickness = 5.0f;

    static Core::SharedPointer<SplitDivider> create();

    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override;
    void onMouseButtonUp(MorphMouseButtonUpEvent& event) override;
    void onMouseMove(MorphMouseMoveEvent& event) override;
    void onMouseEnter(MorphMouseEnterEvent&) override { changed(); }
    void onMouseLeave(MorphMouseLeaveEvent&) override { changed(); }
    Math::Color defaultColor() override;
    Math::Float2 minimalExtent() override { return {thickness, thickness}; }
    // The bar in its hover colour with a grip inset by 2 on every side.
    NodePointer buildOwnNode(const NodeBuilder& builder) override;

    std::uint64_t index = 0; // among the split pane's dividers
    bool dragging = false;
};

} // namespace Glimra
