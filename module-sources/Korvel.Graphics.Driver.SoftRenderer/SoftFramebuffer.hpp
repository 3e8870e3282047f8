// The colour views and the depth-stencil view a software pass draws into. It holds their
// textures, since a view holds its texture only weakly and its surface points into it.
#pragma once

#include "Korvel.Graphics.Driver.SoftRenderer/SoftTextureView.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <span>

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftFramebuffer final : public Framebuffer {
    KORVEL_CLASS(SoftFramebuffer, Framebuffer)

public:
    // Empty when a colour view is empty or not a software view.
    static Core::SharedPointer<SoftFramebuffer> create(Math::Int2 extent,
        std::span<const Core::SharedPointer<TextureView>> colorViews,
        const Core::SharedPointer<TextureView>& depthStencilView);

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Basl::Vector<Core::SharedPointer<SoftTextureView>> colorViews;
    Core::SharedPointer<SoftTextureView> depthStencilView;
    Basl::Vector<Core::SharedPointer<Texture>> textures;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
