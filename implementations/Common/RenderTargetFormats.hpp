// The colour formats of a pipeline's render targets: eight slots.
#pragma once

#include "orix/orix.h"

#include <array>
#include <cstdint>

namespace OrixCommon {

class RenderTargetFormats {
public:
    static constexpr uint32_t slotCount = 8;

    // Clears all slots and gives the first count of them the default format. A count
    // beyond the slots is refused (-5) and changes nothing.
    orix_error setCount(uint32_t count);
    // An index beyond the slots is refused (-5).
    orix_error setFormat(uint32_t index, orix_texture_format format);

    uint32_t count() const { return count_; }
    const std::array<orix_texture_format, slotCount>& formats() const { return formats_; }

private:
    uint32_t count_ = 0;
    std::array<orix_texture_format, slotCount> formats_{};
};

} // namespace OrixCommon
