/*
 * One FontFace is made at initialization and handed out for every size request, so the requested
 * size never matters.
 */
#include "Korvel.Graphics.Core.Raster/Fonts/NullScalableFontFace.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Raster {

void NullScalableFontFace::initialize()
{
    emptyFace = Core::makeSharedObject<FontFace>();
}

Core::SharedPointer<FontFace> NullScalableFontFace::faceForSize(std::uint32_t)
{
    return emptyFace;
}

} // namespace Korvel::Graphics::Raster
