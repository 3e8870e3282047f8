// Which texture formats carry depth and which also stencil.
#pragma once

#include "orix/orix.h"

namespace OrixD3D12 {

// 20, 40, 45 and 55 have depth.
inline bool formatHasDepth(orix_texture_format format)
{
    return format == ORIX_TEXTURE_FORMAT_D32_FLOAT_S8X24_UINT || format == ORIX_TEXTURE_FORMAT_D32_FLOAT ||
           format == ORIX_TEXTURE_FORMAT_D24_UNORM_S8_UINT || format == ORIX_TEXTURE_FORMAT_D16_UNORM;
}

// 20 and 45 also have stencil.
inline bool formatHasStencil(orix_texture_format format)
{
    return format == ORIX_TEXTURE_FORMAT_D32_FLOAT_S8X24_UINT || format == ORIX_TEXTURE_FORMAT_D24_UNORM_S8_UINT;
}

} // namespace OrixD3D12
