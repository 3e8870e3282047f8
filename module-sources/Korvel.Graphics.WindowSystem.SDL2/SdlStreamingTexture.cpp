/*
 * Owns one SDL renderer and at most one streaming texture for a window. A frame passes through it
 * in a fixed order: choose the extent, lock, write the pixels, unlock and copy, present. Without a
 * renderer no texture is made, so locking fails and presenting does nothing.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/SdlStreamingTexture.hpp"

#include <utility>

namespace Korvel::Graphics::WindowSystem::SDL2 {

bool SdlStreamingTexture::open(SDL_Window* window)
{
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    return renderer_ != nullptr;
}

void SdlStreamingTexture::release()
{
    // The texture goes first because destroying a renderer also frees its textures, which would
    // leave this pointer dangling.
    if (texture_)
        SDL_DestroyTexture(std::exchange(texture_, nullptr));
    if (renderer_)
        SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
}

bool SdlStreamingTexture::useTextureOfExtent(Math::Int2 extent)
{
    if (!renderer_)
        return false;
    if (texture_ && textureExtent_ == extent)
        return true;
    if (texture_)
        SDL_DestroyTexture(std::exchange(texture_, nullptr));
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, extent.x, extent.y);
    textureExtent_ = extent;
    return texture_ != nullptr;
}

bool SdlStreamingTexture::lock(Raster::PixelSurface& surface)
{
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture_ || SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0)
        return false;
    surface = {};
    surface.extent = textureExtent_;
    // SDL chooses the pitch, which may exceed the width times the pixel size, so writers must step
    // rows by it.
    surface.pitch = pitch;
    surface.pixelFormat = surfaceFormat;
    surface.pixels = static_cast<std::uint8_t*>(pixels);
    surface.computeBounds();
    surface.computeBytesPerPixel();
    return true;
}

// Call only after a successful lock; unlocking uploads the written pixels, so it must precede the
// copy, which stretches the whole texture over the whole target.
void SdlStreamingTexture::unlockAndCopy()
{
    SDL_UnlockTexture(texture_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void SdlStreamingTexture::present()
{
    if (renderer_)
        SDL_RenderPresent(renderer_);
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
