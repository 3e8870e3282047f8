// An SDL renderer on a window with one streaming texture: software-drawn pixels are written
// into the locked texture, copied onto the window and presented. A window has at most one SDL
// renderer, so whoever replaces a presenter releases the old one first.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

#include <SDL.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {

class SdlStreamingTexture {
public:
    // Locked memory is described as B8G8R8A8 sRGB: the bytes of SDL's packed ARGB8888.
    static constexpr std::uint32_t surfaceFormat = 91;

    SdlStreamingTexture() = default;
    SdlStreamingTexture(const SdlStreamingTexture&) = delete;
    SdlStreamingTexture& operator=(const SdlStreamingTexture&) = delete;
    ~SdlStreamingTexture() { release(); }

    // False when SDL refuses a renderer for the window.
    bool open(SDL_Window* window);
    // Destroys the texture and the renderer.
    void release();

    SDL_Renderer* renderer() const { return renderer_; }
    bool hasTexture() const { return texture_ != nullptr; }
    Math::Int2 textureExtent() const { return textureExtent_; }

    // Keeps a texture of that extent, making a new one when the extent differs.
    bool useTextureOfExtent(Math::Int2 extent);
    // The whole texture locked; false when it cannot be.
    bool lock(Raster::PixelSurface& surface);
    // Unlocks the texture and copies it over the whole window.
    void unlockAndCopy();
    void present();

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Math::Int2 textureExtent_;
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
