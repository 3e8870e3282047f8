// The draws of a software command list: vertices fetched from the bound buffers and shaded
// by the pipeline's native vertex function, triangles clipped and scan-converted, fragments
// depth-tested, shaded by the native fragment function and written with the write masks and
// blending of the pipeline's colour attachments.
#pragma once

#include "Korvel.Graphics.Driver.SoftRenderer/SoftExecutionState.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

// Triangles of indexCount / 3 index triples from firstIndex on; stops at the end of the index
// buffer and skips triangles with a vertex outside the vertex buffers.
void drawIndexedTriangles(SoftExecutionState& state, std::uint32_t indexCount, std::uint32_t instanceCount,
    std::uint32_t firstIndex, std::int32_t baseVertex, std::uint32_t firstInstance);

// Triangles of consecutive vertices from firstVertex on; a vertex binding is optional (screen
// passes make their positions from the vertex index).
void drawTriangleArrays(SoftExecutionState& state, std::uint32_t vertexCount, std::uint32_t instanceCount,
    std::uint32_t firstVertex, std::uint32_t firstInstance);

// Decodes the layout's attributes of one vertex into the record's inputs; reads that would
// leave their buffer leave the input zero.
void fetchVertexAttributes(
    const SoftVertexBinding& binding, std::uint32_t vertexIndex, std::uint32_t instanceIndex, SoftVertexRecord& record);

} // namespace Korvel::Graphics::Driver::SoftRenderer
