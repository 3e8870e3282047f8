// Everything a graphics pipeline is built from; also the key of the pipeline-state cache, so
// equality and hash follow fixed rules (pointers compare by owner).
#pragma once

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"
#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineAttachmentState.hpp"
#include "Korvel.Graphics.Driver.Interface/StencilFaceState.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

enum class CullMode : std::uint8_t {
    None = 0,
    Front = 1,
    Back = 2,
    FrontAndBack = 3,
};

enum class FrontFace : std::uint8_t {
    CounterClockwise = 0,
    Clockwise = 1,
};

enum class PrimitiveTopology : std::uint8_t {
    Points = 0,
    Lines = 1,
    LinesWithAdjacency = 2,
    LineStrip = 3,
    LineStripWithAdjacency = 4,
    Triangles = 5,
    TrianglesWithAdjacency = 6,
    TriangleStrip = 7,
    TriangleStripWithAdjacency = 8,
    Patches = 9,
};

// Any number but 0 draws wireframe.
enum class PolygonMode : std::uint8_t {
    Fill = 0,
    Wireframe = 1,
};

struct PipelineStateDescription {
    Core::SharedPointer<ShaderSignature> shaderSignature;
    Core::SharedPointer<ShaderStageHandle> vertexStage;
    Core::SharedPointer<ShaderStageHandle> fragmentStage;
    Core::SharedPointer<ShaderStageHandle> geometryStage;
    Core::SharedPointer<ShaderStageHandle> tessellationControlStage;
    Core::SharedPointer<ShaderStageHandle> tessellationEvaluationStage;
    FrontFace frontFace{};
    CullMode cullMode{};
    PolygonMode polygonMode{};
    PrimitiveTopology primitiveTopology{};
    Core::SharedPointer<VertexLayout> vertexLayout;
    Basl::Vector<PipelineAttachmentState> colorAttachments;
    bool depthTestEnabled = false;
    bool depthWriteEnabled = false;
    std::uint32_t depthStencilFormat = 0; // 0: no depth-stencil attachment
    CompareFunction depthFunction{};
    float depthBiasConstantFactor = 0.0f;
    float depthBiasSlopeFactor = 0.0f;
    float depthBiasClamp = 0.0f;
    std::uint32_t sampleCount = 0;
    std::uint32_t sampleQuality = 0;
    bool stencilTestEnabled = false;
    std::uint32_t stencilReadMask = 0;
    std::uint32_t stencilWriteMask = 0;
    StencilFaceState stencilFrontFace;
    StencilFaceState stencilBackFace;

    // A new record is all zero; initialize gives it the defaults that pipelines are built with.
    void initialize();
    static PipelineStateDescription withDefaults();

    void addColorAttachment(std::uint32_t format);
    void addColorAttachmentState(const PipelineAttachmentState& attachment) { colorAttachments.add(attachment); }
    PipelineAttachmentState& colorAttachmentAt(std::uint64_t index) { return colorAttachments.at(index); }
    void removeAllColorAttachments() { colorAttachments.clear(); }
    void setBlendingStateForAllAttachments(const Raster::BlendingState& blending);

    bool equals(const PipelineStateDescription& other) const;
    std::uint64_t hash() const;
    // hashMix64 of the count, then (h + element hash) * 1664525 per attachment.
    std::uint64_t attachmentsHash() const;
};

} // namespace Korvel::Graphics::Driver
