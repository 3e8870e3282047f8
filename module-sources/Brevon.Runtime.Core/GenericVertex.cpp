/*
 * Describes the vertex structure to the driver as a single interleaved buffer.
 */
#include "Brevon.Runtime.Core/GenericVertex.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

namespace Brevon::Runtime {

Driver::VertexLayoutDescription genericVertexLayoutDescription()
{
    using Raster::PixelFormat;
    Driver::VertexLayoutDescription description;
    // Attributes are added in memory order, at offsets 0, 12, 24, 32 and 48, while the second
    // number is the shader location.
    description.addAttribute({0, 0, PixelFormat::R32G32B32_FLOAT, offsetof(GenericVertex, position), 0});
    description.addAttribute({0, 3, PixelFormat::R32G32B32_FLOAT, offsetof(GenericVertex, normal), 0});
    description.addAttribute({0, 1, PixelFormat::R32G32_FLOAT, offsetof(GenericVertex, texcoord), 0});
    description.addAttribute({0, 4, PixelFormat::R32G32B32A32_FLOAT, offsetof(GenericVertex, tangent4), 0});
    description.addAttribute({0, 2, PixelFormat::R32G32B32A32_FLOAT, offsetof(GenericVertex, color), 0});
    // Vertex 2 starts at byte 128, so its normal is at 140.
    description.addStride(sizeof(GenericVertex));
    return description;
}

} // namespace Brevon::Runtime
