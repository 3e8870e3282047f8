// A small RGBA form to draw Scene2D trees into, and its pixels as masks of text rows.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/DrawableImage.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Scene2DTesting {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Math::Color;
using Korvel::Graphics::Raster::Form;

// A target over a form that counts its drawings and may refuse them.
class FormTarget : public Korvel::Graphics::Scene2D::SoftCanvasTarget {
public:
    explicit FormTarget(const SharedPointer<Form>& form)
        : SoftCanvasTarget(Korvel::Graphics::Raster::PixelSurface::fromForm(*form))
    {
    }

    bool beginDrawing() override { return !refuse; }
    void endDrawing() override { ++endings; }

    bool refuse = false;
    int endings = 0;
};

// An image over a form, as a software texture image gives one.
class FormImage : public Korvel::Graphics::Raster::DrawableImage {
    KORVEL_CLASS(FormImage, Korvel::Graphics::Raster::DrawableImage)

public:
    bool isTextureImage() const override { return true; }
    Korvel::Graphics::Raster::PixelSurface getPixelSurface() const override
    {
        return Korvel::Graphics::Raster::PixelSurface::fromForm(*form);
    }
    SharedPointer<Form> form;
};

inline SharedPointer<Form> rgbaForm(
    int width, int height, std::uint32_t format = Korvel::Graphics::Raster::PixelFormat::R8G8B8A8_UNORM)
{
    return Form::create({width, height}, format);
}

inline const std::uint8_t* pixelAt(const Form& form, int x, int y)
{
    return form.row(y) + 4 * x;
}

// '#' where a pixel is not all zero, '.' elsewhere.
inline std::vector<std::string> maskOf(const Form& form)
{
    std::vector<std::string> rows;
    for (int y = 0; y < form.extent.y; ++y) {
        std::string row;
        for (int x = 0; x < form.extent.x; ++x) {
            const std::uint8_t* p = pixelAt(form, x, y);
            row += (p[0] | p[1] | p[2] | p[3]) != 0 ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// Draws the tree on a transparent black four-byte form of the given size.
inline SharedPointer<Form> draw(const SharedPointer<Korvel::Graphics::Scene2D::Scene2DNode>& root, int width,
    int height, std::uint32_t format = Korvel::Graphics::Raster::PixelFormat::R8G8B8A8_UNORM)
{
    SharedPointer<Form> form = rgbaForm(width, height, format);
    FormTarget target(form);
    Korvel::Graphics::Scene2D::drawScene2DTree(target, Color{0, 0, 0, 0}, root);
    return form;
}

} // namespace Scene2DTesting
