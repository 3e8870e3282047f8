#pragma once
// Everything a graphics pipeline is built from; also the key of the pipeline-state cache, so
// equality and hash follow fixed rules (pointers compare by owner).
#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineAttachmentState.hpp"
#include "Korvel.Graphics.Driver.Interface/StencilFaceState.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

namespace CullMode {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Front = 1;
inline constexpr std::uint8_t Back = 2;
inline constexpr std::uint8_t FrontAndBack = 3;
} // namespace CullMode

namespace FrontFace {
inline constexpr std::uint8_t CounterClockwise = 0;
inline constexpr std::uint8_t Clockwise = 1;
} // namespace FrontFace

namespace PrimitiveTopology {
inline constexpr std::uint8_t Points = 0;
inline constexpr std::uint8_t Lines = 1;
inline constexpr std::uint8_t LinesWithAdjacency = 2;
inline constexpr std::uint8_t LineStrip = 3;
inline constexpr std::uint8_t LineStripWithAdjacency = 4;
inline constexpr std::uint8_t Triangles = 5;
inline constexpr std::uint8_t TrianglesWithAdjacency = 6;
inline constexpr std::uint8_t TriangleStrip = 7;
inline constexpr std::uint8_t TriangleStripWithAdjacency = 8;
inline constexpr std::uint8_t Patches = 9;
} // namespace PrimitiveTopology

struct PipelineStateDescription {
    Core::SharedPointer<ShaderSignature> shaderSignature;
    Core::SharedPointer<ShaderStageHandle> vertexStage;
    Core::SharedPointer<ShaderStageHandle> fragmentStage;
    Core::SharedPointer<ShaderStageHandle> geometryStage;
    Core::SharedPointer<ShaderStageHandle> tessellationControlStage;
    Core::SharedPointer<ShaderStageHandle> tessellationEvaluationStage;
    std::uint8_t frontFace = 0;
    std::uint8_t cullMode = 0;
    std::uint8_t polygonMode = 0; // 0 fill, anything else wireframe
    std::uint8_t primitiveTopology = 0;
    Core::SharedPointer<VertexLayout> vertexLayout;
    Basl::Vector<PipelineAttachmentState> colorAttachments;
    bool depthTestEnabled = false;
    bool depthWriteEnabled = false;
    std::uint32_t depthStencilFormat = 0; // 0: no depth-stencil attachment
    std::uint8_t depthFunction = 0;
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
