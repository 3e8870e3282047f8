// A view of a texture of the Orix device.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixTextureView final : public TextureView, public OrixHandleOwner<orix_texture_view> {
    KORVEL_CLASS(OrixTextureView, TextureView)
};

} // namespace Korvel::Graphics::Driver::Orix
