// Turns a rendered FreeType bitmap into an 8-bit coverage form.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Korvel::Graphics::FreeType {

// 8-bit grey rows are copied, 1-bit rows become 0 or 255; rows are read top first whatever
// the sign of the pitch and never beyond |pitch| * rows bytes. Other pixel modes, and rows
// shorter than their width, give an empty pointer. A bitmap without pixels gives a form of
// that (zero) extent.
Core::SharedPointer<Raster::Form> coverageFormFromBitmap(const FT_Bitmap& bitmap);

} // namespace Korvel::Graphics::FreeType
