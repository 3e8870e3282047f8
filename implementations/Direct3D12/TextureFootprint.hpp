// The staging layout of one texture level: extent, row and slice pitch, and how many bytes of
// each row hold texels.
#pragma once

#include "orix/orix.h"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <optional>

namespace OrixD3D12 {

struct TextureFootprint {
    // The staging copy location's footprint (width and height in whole blocks for
    // block-compressed formats).
    D3D12_SUBRESOURCE_FOOTPRINT footprint;
    // Rows per slice: texel rows, or rows of 4 x 4 blocks.
    UINT rowCount;
    // Bytes of texels (or blocks) in one row; the rest of the row pitch is padding.
    UINT64 rowBytes;
    UINT64 slicePitch;
    UINT64 transferSize;
};

// Texel bytes of a format, 0 for formats outside the backend's table (the format is then not
// transferable).
UINT pixelBytesOf(orix_texture_format format);
bool isBlockCompressed(orix_texture_format format);

// Empty for formats the backend cannot transfer.
std::optional<TextureFootprint> footprintOfLevel(const orix_texture_description& description, UINT level);

} // namespace OrixD3D12
