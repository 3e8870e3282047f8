// Drawable images of the Orix device: over a texture and its view. Forms cannot be drawn
// without a texture here, so they give no image.
#pragma once

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixTextureImageFactory final : public TextureImageFactory {
    KORVEL_CLASS(OrixTextureImageFactory, TextureImageFactory)

public:
    OrixTextureImageFactory() = default;
    explicit OrixTextureImageFactory(Core::WeakPointer<RenderingDevice> device) : device(std::move(device)) { }

    Core::SharedPointer<TextureImage> createImageForTextureView(
        const Core::SharedPointer<Texture>& texture, const Core::SharedPointer<TextureView>& view) override;
    Core::SharedPointer<TextureImage> createImageForForm(const Core::SharedPointer<Raster::Form>&) override
    {
        return {};
    }

private:
    // Held weakly: a factory never keeps its device open.
    Core::WeakPointer<RenderingDevice> device;
};

} // namespace Korvel::Graphics::Driver::Orix
