/*
 * Turns the state of the world into a tree of drawable nodes, built anew on each call. One
 * function places the entities in a view that moves with the player, the other lays out the health
 * bar and times in fixed design units; both finish by wrapping their content in a transform
 * derived from the window's height. The width plays no part, so a wider window shows more of the
 * world instead of stretching it.
 */
#include "GameScene.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/StreamPrinting.hpp"

#include <algorithm>

namespace GameSample {
namespace {

constexpr float overlayDesignHeight = 480.0f;
constexpr float viewScale = 0.2f;
constexpr Math::Float2 viewOffsetFromPlayer{2.0f, 2.0f};
constexpr Math::Color healthBarColor{1.0f, 0.6f, 0.0f, 1.0f};
constexpr Math::Color timingColor{0.0f, 1.0f, 0.0f, 1.0f};

Core::SharedPointer<Scene2D::Scene2DNode> transformed(
    const Math::AffineTransform2D& transform, Core::SharedPointer<Scene2D::Scene2DNode> child)
{
    return Scene2D::Scene2DTransformNode::create(
        transform.column0, transform.column1, transform.translation, std::move(child));
}

} // namespace

Core::SharedPointer<Scene2D::Scene2DNode> buildWorldNode(const GameWorld& world, float windowHeight)
{
    Core::SharedPointer<Scene2D::Scene2DContainerNode> content = Scene2D::Scene2DContainerNode::make();
    for (const std::unique_ptr<GameEntity>& entity : world.entities())
        content->addChild(entity->render());
    // With the player gone, the view falls back to the world's origin.
    const Math::Float2 playerCentre = world.player() ? world.player()->centre : Math::Float2{};
    // The transform added last acts on a point first. For a height of 480 and the player at the
    // origin, the player's centre goes from (0, 0) to (-2, -2), is scaled to (-0.4, -0.4), shifted
    // to (0.6, -1.4) and ends at pixel (144, 336); the negative y scale turns the world's upward y
    // into the window's downward one.
    Math::AffineTransform2D view;
    view.setIdentity();
    view.applyScale({windowHeight / 2.0f, -windowHeight / 2.0f});
    view.applyTranslation({1.0f, -1.0f});
    view.applyScale({viewScale, viewScale});
    view.applyTranslation(-playerCentre - viewOffsetFromPlayer);
    return transformed(view, content);
}

Basl::String timingText(GameTimings timings)
{
    Core::GrowableMemoryStream text;
    Core::writeCString(text, "Update time ");
    Core::printFloat(text, timings.updateSeconds * 1000.0f);
    Core::writeCString(text, "ms");
    text.newLine();
    Core::writeCString(text, "Rendering time ");
    Core::printFloat(text, timings.renderingSeconds * 1000.0f);
    Core::writeCString(text, " ms");
    return Basl::String::fromBytes(text.bytes().data(), text.bytes().size());
}

Core::SharedPointer<Scene2D::Scene2DNode> buildOverlayNode(const GameWorld& world, float windowHeight,
    const Core::SharedPointer<Korvel::Graphics::Raster::FontFace>& font, GameTimings timings)
{
    const float health = world.player() ? world.player()->health : 0.0f;
    // A health of 60 gives 0.6 and an inner bar 150 units wide; no player counts as 0.
    const float fraction = std::clamp(health / 100.0f, 0.0f, 1.0f);
    Core::SharedPointer<Scene2D::Scene2DNode> healthBar =
        Scene2D::Scene2DRectangleNode::create(
            Math::Rectangle::originExtent({20.0f, 20.0f}, {250.0f, 15.0f}), healthBarColor)
            ->add(Scene2D::Scene2DRectangleNode::create(
                Math::Rectangle::originExtent({20.0f, 20.0f}, {250.0f * fraction, 15.0f}), healthBarColor));
    Core::SharedPointer<Scene2D::Scene2DContainerNode> content = Scene2D::Scene2DContainerNode::make();
    content->addChild(healthBar);
    if (font) {
        const Basl::String text = timingText(timings);
        content->addChild(
            Scene2D::Scene2DTextNode::createAtPoint(text.data(), text.size(), {15.0f, 30.0f}, font, timingColor));
    }
    Math::AffineTransform2D scale;
    // At a height of 720 the factor is 1.5, so the bar's corner at (20, 20) lands at (30, 30).
    scale.setIdentity();
    scale.applyScale({windowHeight / overlayDesignHeight, windowHeight / overlayDesignHeight});
    return transformed(scale, content);
}

} // namespace GameSample
