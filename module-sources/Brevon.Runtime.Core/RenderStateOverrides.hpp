// The render context of one recording pass over its state tracker. For cull mode, blending and
// depth test and write it keeps the pass's base value beside an override and pushes the
// effective one (the override when set, else the base) to the tracker at once. Materials
// override cull and blending while they are visited; renderables override the depth modes. It
// also carries what the material renderer needs to pick shaders: the pass kind, the vertex
// attributes present and whether skinning matrices were bound. The scene renderer's material
// renderer derives from it and supplies the uploads and the material visits.
#pragma once
#include "Brevon.Runtime.Core/FrameBuffered.hpp"
#include "Brevon.Runtime.Core/MaterialVisitor.hpp"
#include "Brevon.Runtime.Core/RenderPassKind.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"

#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class Material;

// Bits of the vertex attribute mask: the shader input locations.
namespace VertexAttributeBit {
inline constexpr std::uint32_t Position = 1u << 0;
inline constexpr std::uint32_t Texcoord0 = 1u << 1;
inline constexpr std::uint32_t Color = 1u << 2;
inline constexpr std::uint32_t Normal = 1u << 3;
inline constexpr std::uint32_t Tangent4 = 1u << 4;
inline constexpr std::uint32_t Texcoord1 = 1u << 5;
inline constexpr std::uint32_t Joints = 1u << 6;
inline constexpr std::uint32_t Weights = 1u << 7;
} // namespace VertexAttributeBit

class RenderStateOverrides : public MaterialVisitor {
public:
    RenderStateOverrides(Core::SharedPointer<Driver::StateTracker> stateTracker, RenderPassKind renderPassKind)
        : stateTracker(std::move(stateTracker)), renderPassKind(renderPassKind)
    {
    }
    RenderStateOverrides(const RenderStateOverrides&) = delete;
    RenderStateOverrides& operator=(const RenderStateOverrides&) = delete;

    // Between objects: no current material, the base cull and blending back, no depth overrides.
    virtual void reset();
    // Makes the per-frame buffers and bindings of the block on first use and copies size bytes of
    // data into the current frame's buffer; false when nothing could be uploaded.
    virtual bool uploadObjectState(const void* data, std::uint64_t size, FrameBufferedStateBlock& block) = 0;
    // The upload, then the current frame's binding made the tracker's shader resources.
    virtual bool useObjectState(const void* data, std::uint64_t size, FrameBufferedStateBlock& block) = 0;
    // A fixed 192-byte block (the water renderable's deformation state).
    virtual bool useObjectStateBlock(const void* data, FrameBufferedStateBlock& block);
    virtual bool useSkinningState(
        const Math::Float4x4* matrices, std::uint32_t jointCount, FrameBufferedStateBlock& block);
    // True at once for the current material. Otherwise the overrides go back to the base values
    // and the material is visited: true keeps it current, false leaves none (the caller skips
    // the draw, and the next use visits it again).
    virtual bool useMaterial(const Core::SharedPointer<Material>& material);

    void setCullMode(Driver::CullMode mode);
    void overrideCullMode(Driver::CullMode mode);
    void setDepthWrite(DepthMode mode);
    void setDepthTest(DepthMode mode);
    void setBlending(const Raster::BlendingState& state);
    void overrideBlending(const Raster::BlendingState& state);
    // A renderable's own depth modes; Default leaves the pass's mode in force.
    void overrideDepthWrite(DepthMode mode);
    void overrideDepthTest(DepthMode mode);

    // The overridden cull mode and blending back to the base values; nothing else is pushed.
    void restoreOverrides();
    // No depth overrides (both modes pushed again) and no skinning matrices.
    void applyDepthState();

    bool hasVertexColors() const { return (vertexAttributeMask & VertexAttributeBit::Color) != 0; }
    bool hasTangents() const { return (vertexAttributeMask & VertexAttributeBit::Tangent4) != 0; }
    bool isSkinned() const
    {
        const std::uint32_t skin = VertexAttributeBit::Joints | VertexAttributeBit::Weights;
        return skinningStateBound && (vertexAttributeMask & skin) == skin;
    }

    Core::SharedPointer<Driver::StateTracker> stateTracker;
    RenderPassKind renderPassKind;
    Core::SharedPointer<Material> currentMaterial;
    Driver::CullMode cullMode = Driver::CullMode::None;
    Driver::CullMode overriddenCullMode = Driver::CullMode::None;
    bool cullModeOverridden = false;
    DepthMode depthWriteMode = DepthMode::Default;
    DepthMode depthTestMode = DepthMode::Default;
    DepthMode depthWriteOverride = DepthMode::Default;
    DepthMode depthTestOverride = DepthMode::Default;
    Raster::BlendingState blending;
    Raster::BlendingState overriddenBlending;
    bool blendingOverridden = false;
    bool skinningStateBound = false;
    std::uint32_t vertexAttributeMask = 0; // bit n: the current submesh has an input at location n

private:
    void applyCullMode();
    void applyBlending();
    void applyDepthWrite();
    void applyDepthTest();
};

} // namespace Brevon::Runtime
