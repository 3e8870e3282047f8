// A plain two-dimensional image in memory: extent, pixel format, row pitch and owned pixels,
// rows top to bottom. Consumers step rows by pitch, never by width times bytes per pixel.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ByteBlock.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {

struct Form : Core::Object {
    KORVEL_ROOT_CLASS(Form)

public:
    Math::Int2 extent;
    std::uint32_t pixelFormat = 0;
    std::uint32_t pitch = 0;
    ByteBlock pixels;

    // Zero-filled, rows rounded up to 4 bytes. Raises the assertion failure when the format
    // has no fixed pixel size.
    static Core::SharedPointer<Form> create(Math::Int2 extent, std::uint32_t pixelFormat);

    // For readers that lay rows out themselves; pitch * height zero-filled bytes. Empty when
    // that does not fit in 32 bits.
    static Core::SharedPointer<Form> createWithPitch(Math::Int2 extent, std::uint32_t pixelFormat, std::uint64_t pitch);

    std::uint8_t* row(std::int32_t y) { return pixels.data() + std::size_t(y) * pitch; }
    const std::uint8_t* row(std::int32_t y) const { return pixels.data() + std::size_t(y) * pitch; }
};

} // namespace Korvel::Graphics::Raster
