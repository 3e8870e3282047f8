/*
 * Builds text nodes from a byte range, either from a given layout state or from a rectangle's top
 * edge, and passes them to the visitor.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DTextNode> Scene2DTextNode::create(const char* bytes, std::uint64_t length,
    const Math::Rectangle& rectangle, Core::SharedPointer<Raster::FontFace> face, Math::Color color,
    const Raster::TextLayoutState& layoutState)
{
    auto node = Core::makeSharedObject<Scene2DTextNode>();
    node->rectangle = rectangle;
    node->text = Basl::String::fromBytes(bytes, length);
    node->face = std::move(face);
    node->color = color;
    node->layoutState = layoutState;
    return node;
}

Core::SharedPointer<Scene2DTextNode> Scene2DTextNode::createInRectangle(const char* bytes, std::uint64_t length,
    const Math::Rectangle& rectangle, Core::SharedPointer<Raster::FontFace> face, Math::Color color)
{
    // The ascender is read from the face below, so a missing face has to end here.
    if (!face)
        return {};
    // Must come before the move of face in the next statement. With min.y = 10 and an ascender of
    // 12, the baseline lies at y = 22.
    const Math::Float2 baseline{rectangle.min.x, rectangle.min.y + face->ascender};
    return create(bytes, length, rectangle, std::move(face), color, Raster::TextLayoutState::startingAt(baseline));
}

void Scene2DTextNode::accept(Scene2DNodeVisitor& visitor)
{
    visitor.visitTextNode(*this);
}

} // namespace Korvel::Graphics::Scene2D
