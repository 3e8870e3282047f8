// One draw of a mesh renderable: a range of its indices (or vertices) with one material.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"

#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class Material;

struct MeshRenderableSubmesh {
    Core::SharedPointer<Driver::VertexBinding> vertexBinding;
    std::uint32_t vertexAttributeMask = 0;           // bit n: the layout has shader input location n
    Core::SharedPointer<Driver::Buffer> indexBuffer; // empty: a draw of consecutive vertices
    std::uint64_t indexBufferOffset = 0;
    std::uint64_t indexSize = 0;
    Core::SharedPointer<Material> material;
    std::uint32_t firstIndex = 0; // the first vertex of a draw without indices
    std::uint32_t indexCount = 0; // vertices of a draw without indices
    Driver::PrimitiveTopology primitiveTopology = Driver::PrimitiveTopology::Triangles;
};

} // namespace Brevon::Runtime
