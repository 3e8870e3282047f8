// A typeface opened from a font file by FreeType (face index 0), with one sized face per
// pixel size asked for, kept until it goes.
#pragma once

#include "Korvel.Graphics.Core.FreeType/FreeTypeLibrary.hpp"
#include "Korvel.Graphics.Core.FreeType/FreeTypeSizedFontFace.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/ScalableFontFace.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"

namespace Korvel::Graphics::FreeType {

class FreeTypeFontFace : public Raster::ScalableFontFace {
    KORVEL_CLASS(FreeTypeFontFace, Raster::ScalableFontFace)

public:
    FreeTypeFontFace() = default;
    FreeTypeFontFace(const FreeTypeFontFace&) = delete;
    FreeTypeFontFace& operator=(const FreeTypeFontFace&) = delete;
    // Frees the sizes, then the face, then lets go of the library and the sized faces.
    ~FreeTypeFontFace() override;

    // Raises Error "Got freetype error." when FreeType cannot open the file.
    static Core::SharedPointer<FreeTypeFontFace> fromFile(const char* path);
    // Empty when FreeType cannot open the file.
    static Core::SharedPointer<FreeTypeFontFace> openFile(const char* path);

    Core::SharedPointer<Raster::FontFace> faceForSize(std::uint32_t pixelSize) override;
    // 72 dpi, so the em is pixelSize pixels; raises when FreeType cannot make the size.
    Core::SharedPointer<FreeTypeSizedFontFace> createSizedFace(std::uint32_t pixelSize);

    std::uint64_t sizeCount() const { return sizedFaces.count(); }

    Core::SharedPointer<FreeTypeLibrary> library;
    FT_Face face = nullptr;

private:
    Basl::Dictionary<std::uint32_t, Core::SharedPointer<FreeTypeSizedFontFace>> sizedFaces;
};

} // namespace Korvel::Graphics::FreeType
