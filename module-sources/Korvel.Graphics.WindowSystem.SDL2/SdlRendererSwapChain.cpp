/*
 * Runs a ring of device textures as a window's back buffers and shows them through an SDL
 * streaming texture. Drawing goes into the framebuffer at the current index; a swap moves the
 * index on, reads the finished texture back into a scratch buffer, copies it into the locked
 * streaming texture and presents that. A chain is handed out only after its presenter has opened
 * and its whole ring has been built.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/SdlRendererSwapChain.hpp"

#include "Korvel.Graphics.Driver.Interface/SwapChainBackBuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/Assertion.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::WindowSystem::SDL2 {
Core::SharedPointer<SdlRendererSwapChain> SdlRendererSwapChain::create(
    SDL_Window* window, const Driver::SwapChainCreateInfo& info, Driver::RenderingDevice& device)
{
    auto chain = Core::makeSharedObject<SdlRendererSwapChain>();
    if (!chain->presenter_.open(window) || !chain->setUp(info, device))
        return {};
    return chain;
}

bool SdlRendererSwapChain::setUp(const Driver::SwapChainCreateInfo& info, Driver::RenderingDevice& device)
{
    createInfo_ = Driver::backBufferCreateInfo(info);
    // The three lists grow in step, so one index names the texture, view and framebuffer of the
    // same buffer. A failure may leave them uneven, but create then drops the chain.
    for (std::uint64_t i = 0; i < createInfo_.bufferCount; ++i) {
        Driver::SwapChainBackBuffer buffer = Driver::createSwapChainBackBuffer(device, createInfo_);
        if (!buffer.texture)
            return false;
        textures_.add(std::move(buffer.texture));
        backBuffers_.add(std::move(buffer.view));
        if (!buffer.framebuffer)
            return false;
        framebuffers_.add(std::move(buffer.framebuffer));
    }
    return true;
}

void SdlRendererSwapChain::swapBuffers()
{
    const std::uint64_t finished = current_;
    // The index moves on even if presenting returns early. With three buffers it runs 0, 1, 2, 0.
    current_ = (finished + 1) % framebuffers_.size();
    KORVEL_CHECK(finished < backBuffers_.size());
    presentBuffer(finished);
}

Core::SharedPointer<Driver::Framebuffer> SdlRendererSwapChain::getCurrentBackBuffer()
{
    return framebuffers_.at(current_);
}

void SdlRendererSwapChain::presentBuffer(std::uint64_t index)
{
    // The texture keeps the size of the swap chain's first frame; the copy is clipped to it.
    if (!presenter_.hasTexture() && !presenter_.useTextureOfExtent({static_cast<std::int32_t>(createInfo_.width),
                                        static_cast<std::int32_t>(createInfo_.height)}))
        return;
    Driver::Texture& texture = *textures_.at(index);
    const Driver::TextureDescription description = texture.getDescription();
    // A format without a whole number of bytes per pixel reports 0 here and gives no usable pitch,
    // so nothing is presented.
    const std::uint64_t bytesPerPixel = Raster::PixelFormat(description.format).bytesPerPixel();
    if (bytesPerPixel == 0)
        return;
    const std::uint64_t pitch = bytesPerPixel * description.width;
    // Rows are packed without padding: a 64 by 64 buffer at 4 bytes per pixel has a pitch of 256
    // and takes 16384 bytes.
    scratch_.resize(pitch * description.height);
    texture.readTextureData(0, 0, pitch, pitch * description.height, scratch_.data());

    Raster::PixelSurface source;
    source.extent = {static_cast<std::int32_t>(description.width), static_cast<std::int32_t>(description.height)};
    source.pitch = static_cast<std::int32_t>(pitch);
    source.pixelFormat = description.format;
    source.pixels = scratch_.data();
    source.computeBounds();
    source.computeBytesPerPixel();

    Raster::PixelSurface destination;
    if (!presenter_.lock(destination))
        return;
    Raster::PixelSurface::copyRectangle(destination, source, source.bounds.min, source.bounds.max, {0, 0});
    presenter_.unlockAndCopy();
    presenter_.present();
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
