// Turns textures and Forms into drawable images for 2D drawing on a device.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Raster {
struct Form;
}

namespace Korvel::Graphics::Driver {

class TextureImageFactory : public Core::Shareable {
    KORVEL_CLASS(TextureImageFactory, Core::Shareable)

public:
    virtual Core::SharedPointer<TextureImage> createImageForTextureView(
        const Core::SharedPointer<Texture>& texture, const Core::SharedPointer<TextureView>& view) = 0;
    // Empty where the device cannot draw Forms directly.
    virtual Core::SharedPointer<TextureImage> createImageForForm(const Core::SharedPointer<Raster::Form>& form) = 0;
};

} // namespace Korvel::Graphics::Driver
