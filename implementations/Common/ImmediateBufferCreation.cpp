/*
 * Sizes and creates the buffers that the immediate renderer fills each frame; rounding element
 * counts up to powers of two lets a slowly growing frame reuse its buffer.
 */
#include "Common/ImmediateBufferCreation.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace OrixCommon {

uint64_t immediateBufferCapacity(uint64_t count)
{
    // 0 and 20 give 32, 33 gives 64. The count must not exceed 2^63, the largest power of two that
    // fits the type.
    return std::max<uint64_t>(32, std::bit_ceil(count));
}

orix::ref<orix::buffer> createImmediateBuffer(
    orix::device& device, uint64_t size, orix_buffer_usage_mask usage, uint32_t stride)
{
    // The description holds a 32-bit size; 4 GiB would be cut to 0 by the cast below.
    if (size > std::numeric_limits<uint32_t>::max())
        return {};
    orix_buffer_description description{};
    description.size = static_cast<uint32_t>(size);
    description.heap_type = size < 0x40000 ? ORIX_HEAP_TYPE_HOST_TO_DEVICE : ORIX_HEAP_TYPE_DEVICE_LOCAL;
    description.usage = usage;
    description.main_usage = usage;
    description.mapping_flags = ORIX_MAPPING_DYNAMIC_STORAGE;
    description.stride = stride;
    return orix::adoptHandle(device.createBuffer(&description, nullptr));
}

} // namespace OrixCommon
