// UTF-8 text laid out from a starting state with a font face.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/TextLayoutState.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Korvel::Graphics::Scene2D {

class Scene2DTextNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DTextNode, Scene2DNode)

public:
    Math::Rectangle rectangle;
    Basl::String text;
    Core::SharedPointer<Raster::FontFace> face;
    Math::Color color;
    Raster::TextLayoutState layoutState;

    // The text bytes are copied.
    static Core::SharedPointer<Scene2DTextNode> create(const char* bytes, std::uint64_t length,
        const Math::Rectangle& rectangle, Core::SharedPointer<Raster::FontFace> face, Math::Color color,
        const Raster::TextLayoutState& layoutState);
    // First baseline at (min.x, min.y + ascender); empty when there is no face.
    static Core::SharedPointer<Scene2DTextNode> createInRectangle(const char* bytes, std::uint64_t length,
        const Math::Rectangle& rectangle, Core::SharedPointer<Raster::FontFace> face, Math::Color color);
    static Core::SharedPointer<Scene2DTextNode> createAtPoint(const char* bytes, std::uint64_t length,
        Math::Float2 point, Core::SharedPointer<Raster::FontFace> face, Math::Color color)
    {
        return createInRectangle(bytes, length, Math::Rectangle::point(point), std::move(face), color);
    }
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
