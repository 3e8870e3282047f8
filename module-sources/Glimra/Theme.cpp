/*
 * Makes the process's Theme on demand and gives out its font.
 */
#include "Glimra/Theme.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"

#include "Korvel.Core/Registry.hpp"

namespace Glimra {
namespace {

Core::ProcessWide<Theme> theTheme;

} // namespace

Theme::Theme() : fontFamily(Raster::defaultFontFamily())
{
}

Theme& Theme::current()
{
    return theTheme.get();
}

void Theme::releaseAtExit()
{
    theTheme.destroy();
}

Core::SharedPointer<Raster::FontFace> Theme::font()
{
    // Once font_ is set, later changes to fontFamily or fontSize have no effect here; while it is
    // empty, each call tries again.
    if (!font_ && fontFamily && fontFamily->regular)
        font_ = fontFamily->regular->faceForSize(fontSize);
    return font_;
}

} // namespace Glimra
