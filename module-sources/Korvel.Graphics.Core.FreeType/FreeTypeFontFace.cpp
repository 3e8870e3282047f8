/*
 * Opens a font file with FreeType and keeps one sized face for each pixel size. fromFile and
 * openFile share one path and differ only in how a failure is told; faceForSize reaches
 * createSizedFace on a cache miss. Sized faces point back here without a reference, so the
 * destructor has to cut that link before the FreeType face goes.
 */
#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"

#include "Korvel.Graphics.Core.FreeType/FixedPoint.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include FT_SIZES_H

#include <sys/stat.h>

namespace Korvel::Graphics::FreeType {

FreeTypeFontFace::~FreeTypeFontFace()
{
    // FT_Done_Face also frees the sizes of its face. Sized faces that others still hold must give
    // up theirs first, or they would free them a second time.
    sizedFaces.keysAndValuesDo(
        [](std::uint32_t, Core::SharedPointer<FreeTypeSizedFontFace>& sized) { sized->detachFromTypeface(); });
    if (face != nullptr)
        FT_Done_Face(face);
    face = nullptr;
    library.reset();
    sizedFaces.finalize();
}

Core::SharedPointer<FreeTypeFontFace> FreeTypeFontFace::openFile(const char* path)
{
    Core::SharedPointer<FreeTypeLibrary> library = freeTypeLibrary();
    if (!library)
        return {};
    // FreeType opens the path itself and would wait for ever on a FIFO: only regular files
    // (or links to them) are font files.
    struct stat status;
    // stat follows links, so a link to a regular file passes, while a folder or a device does not.
    if (path == nullptr || ::stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    FT_Face face = nullptr;
    if (FT_New_Face(library->handle, path, 0, &face) != 0)
        return {};
    Core::SharedPointer<FreeTypeFontFace> typeface = Core::makeSharedObject<FreeTypeFontFace>();
    typeface->library = std::move(library);
    typeface->face = face;
    return typeface;
}

Core::SharedPointer<FreeTypeFontFace> FreeTypeFontFace::fromFile(const char* path)
{
    Core::SharedPointer<FreeTypeFontFace> typeface = openFile(path);
    if (!typeface)
        raiseFreeTypeError();
    return typeface;
}

Core::SharedPointer<Raster::FontFace> FreeTypeFontFace::faceForSize(std::uint32_t pixelSize)
{
    return sizedFaces.atIfAbsentPut(pixelSize, [&] { return createSizedFace(pixelSize); });
}

Core::SharedPointer<FreeTypeSizedFontFace> FreeTypeFontFace::createSizedFace(std::uint32_t pixelSize)
{
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) != 0)
        raiseFreeTypeError();
    FT_Activate_Size(size);
    // FT_Set_Char_Size changes the active size, hence the activation just before. Sizes are in
    // 1/64 point and a point is a pixel at 72 dpi: 16 pixels give 1024.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize) * 64, 72, 72);

    Core::SharedPointer<FreeTypeSizedFontFace> sized = Core::makeSharedObject<FreeTypeSizedFontFace>();
    const FT_Size_Metrics& metrics = face->size->metrics;
    sized->ascender = pixelsFrom26Dot6(metrics.ascender);
    sized->descender = pixelsFrom26Dot6(metrics.descender);
    sized->height = pixelsFrom26Dot6(metrics.height);
    sized->maximumAdvance = {pixelsFrom26Dot6(metrics.max_advance), 0.0f};
    sized->size = size;
    sized->typeface = this;
    return sized;
}

} // namespace Korvel::Graphics::FreeType
