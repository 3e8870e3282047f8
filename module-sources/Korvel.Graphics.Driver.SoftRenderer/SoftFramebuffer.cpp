/*
 * Casts each colour view to its software type and collects strong references to the textures
 * behind the views, colours first and depth-stencil last, so the finished framebuffer keeps its
 * pixels alive.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftFramebuffer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <algorithm>

namespace Korvel::Graphics::Driver::SoftRenderer {

Core::SharedPointer<SoftFramebuffer> SoftFramebuffer::create(Math::Int2 extent,
    std::span<const Core::SharedPointer<TextureView>> colorViews,
    const Core::SharedPointer<TextureView>& depthStencilView)
{
    Core::SharedPointer<SoftFramebuffer> framebuffer = Core::makeSharedObject<SoftFramebuffer>();
    framebuffer->colorViews.reserve(colorViews.size());
    // One slot per colour view plus one for depth: three colour views with a depth view reserve 4.
    framebuffer->textures.reserve(colorViews.size() + (depthStencilView ? 1 : 0));
    for (const Core::SharedPointer<TextureView>& view : colorViews) {
        Core::SharedPointer<SoftTextureView> softView = Core::dynamicPointerCast<SoftTextureView>(view);
        if (!softView)
            return {};
        // The texture is locked before the move below, which empties softView.
        framebuffer->textures.add(softView->texture.lock());
        framebuffer->colorViews.add(std::move(softView));
    }
    // A negative extent becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    framebuffer->width = std::uint32_t(std::max(extent.x, 0));
    framebuffer->height = std::uint32_t(std::max(extent.y, 0));
    if (depthStencilView) {
        framebuffer->depthStencilView = Core::dynamicPointerCast<SoftTextureView>(depthStencilView);
        if (framebuffer->depthStencilView)
            framebuffer->textures.add(framebuffer->depthStencilView->texture.lock());
    }
    return framebuffer;
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
