// The format, blending and write mask of one colour attachment of a graphics pipeline.
#pragma once

#include "Common/DescriptionHashing.hpp"

#include "orix/orix.h"

namespace OrixCommon {

// Serves as a lookup key by value. The defaulted comparison covers every field, and hash reads the
// same ones, so equal descriptions hash alike. Factors and operations count even while
// blendingEnabled is false: two descriptions differing only in sourceFactor are unequal. A new
// field belongs in hash too.
struct RenderTargetColorAttachmentDescription {
    orix_texture_format format = 0;
    bool blendingEnabled = false;
    orix_blend_factor sourceFactor = 2;
    orix_blend_factor destinationFactor = 1;
    orix_blend_operation operation = 1;
    orix_blend_factor sourceAlphaFactor = 2;
    orix_blend_factor destinationAlphaFactor = 1;
    orix_blend_operation alphaOperation = 1;
    bool redMask = true;
    bool greenMask = true;
    bool blueMask = true;
    bool alphaMask = true;

    bool operator==(const RenderTargetColorAttachmentDescription&) const = default;
    uint64_t hash() const
    {
        return combinedHash(format, blendingEnabled, sourceFactor, destinationFactor, operation, sourceAlphaFactor,
            destinationAlphaFactor, alphaOperation, redMask, greenMask, blueMask, alphaMask);
    }
};

} // namespace OrixCommon
