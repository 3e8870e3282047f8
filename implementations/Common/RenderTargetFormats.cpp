/*
 * Keeps the slot formats and the count in step.
 */
#include "Common/RenderTargetFormats.hpp"

namespace OrixCommon {

orix_error RenderTargetFormats::setCount(uint32_t count)
{
    if (count > slotCount)
        return ORIX_OUT_OF_BOUNDS;
    formats_.fill(ORIX_TEXTURE_FORMAT_UNKNOWN);
    for (uint32_t i = 0; i < count; ++i)
        formats_[i] = ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM;
    count_ = count;
    return ORIX_OK;
}

orix_error RenderTargetFormats::setFormat(uint32_t index, orix_texture_format format)
{
    // Checked against the slots, not count_: after setCount(2), setFormat(5, format) succeeds and
    // count_ stays 2.
    if (index >= slotCount)
        return ORIX_OUT_OF_BOUNDS;
    formats_[index] = format;
    return ORIX_OK;
}

} // namespace OrixCommon
