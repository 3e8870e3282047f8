// The glyph-atlas cache of the Orix device: one atlas face per source face, made on first
// request and kept as long as the cache (the device's lifetime).
#pragma once

#include "Korvel.Graphics.Driver.Orix/GlyphAtlasFontFace.hpp"

#include "Korvel.Graphics.Driver.Interface/GlyphAtlasCache.hpp"

namespace Korvel::Graphics::Driver::Orix {

class GpuGlyphAtlasCache final : public GlyphAtlasCache {
    KORVEL_CLASS(GpuGlyphAtlasCache, GlyphAtlasCache)

public:
    GpuGlyphAtlasCache() = default;
    // Held weakly: the device owns its cache.
    explicit GpuGlyphAtlasCache(Core::WeakPointer<RenderingDevice> device) : device(std::move(device)) { }

    // Any thread. An atlas face (or an empty face) is answered as it is.
    Core::SharedPointer<Raster::FontFace> getOrCreateFontFace(
        const Core::SharedPointer<Raster::FontFace>& face) override;

private:
    Core::WeakPointer<RenderingDevice> device;
    Core::Mutex lock;
    Basl::Dictionary<Core::SharedPointer<Raster::FontFace>, Core::SharedPointer<GlyphAtlasFontFace>> facesBySource;
};

} // namespace Korvel::Graphics::Driver::Orix
