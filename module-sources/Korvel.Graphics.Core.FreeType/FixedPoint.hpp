// FreeType gives metrics in 26.6 fixed point.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Korvel::Graphics::FreeType {

inline float pixelsFrom26Dot6(FT_Pos value)
{
    return float(value) * 0.015625f;
}

} // namespace Korvel::Graphics::FreeType
