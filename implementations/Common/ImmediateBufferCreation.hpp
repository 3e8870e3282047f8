// The immediate renderer's GPU buffers: vertices, indices and state blocks, each grown to a
// power of two of elements and uploaded once per frame.
#pragma once

#include "CInterface/Handles.hpp"

#include <cstdint>

namespace OrixCommon {

// Elements for count: the next power of two, at least 32.
uint64_t immediateBufferCapacity(uint64_t count);

// A buffer of the given size for one usage, filled by uploads (dynamic storage); below
// 256 KiB it lives in host-visible upload memory, from there on in device-local memory.
// Empty when the device refuses it or the size does not fit a buffer description.
orix::ref<orix::buffer> createImmediateBuffer(
    orix::device& device, uint64_t size, orix_buffer_usage_mask usage, uint32_t stride);

} // namespace OrixCommon
