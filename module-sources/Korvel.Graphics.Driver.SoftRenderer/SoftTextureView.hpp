// A texture level described as a pixel surface that the rasteriser writes through. The view
// holds its texture weakly: the surface is valid only while the texture lives.
#pragma once

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

#include "Korvel.Core/WeakPointer.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftTextureView final : public TextureView {
    KORVEL_CLASS(SoftTextureView, TextureView)

public:
    Core::WeakPointer<Texture> texture;
    Raster::PixelSurface surface;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
