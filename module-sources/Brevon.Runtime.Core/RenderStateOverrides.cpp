/*
 * Chooses between a base value and an override for each piece of state and pushes the result to
 * the state tracker. The setters only store a value and call the matching private apply function,
 * which makes the choice. Cull and blending overrides end with the next different material or
 * reset, while depth overrides last until they are replaced or reset.
 */
#include "Brevon.Runtime.Core/RenderStateOverrides.hpp"

#include "Brevon.Runtime.Core/Material.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Brevon::Runtime {
namespace {

// useObjectStateBlock takes no size, so its data must point to at least this many readable bytes.
constexpr std::uint64_t objectStateBlockSize = 192;
constexpr std::uint64_t skinningMatrixSize = 64;

// The override when there is one, else the base; true only for On. Bytes beyond the three modes
// raise UnreachableCase.
bool depthEnabled(DepthMode base, DepthMode override)
{
    // With base On, an override of Default gives true and an override of Off gives false; Default
    // on both sides gives false.
    const DepthMode effective = override != DepthMode::Default ? override : base;
    if (static_cast<std::uint8_t>(effective) > static_cast<std::uint8_t>(DepthMode::On))
        Core::raiseUnreachableCase();
    return effective == DepthMode::On;
}

} // namespace

void RenderStateOverrides::reset()
{
    // Forgotten because the next step takes away the cull mode and blending it had set, so the
    // next useMaterial must visit it again.
    currentMaterial.reset();
    restoreOverrides();
    applyDepthState();
}

bool RenderStateOverrides::useObjectStateBlock(const void* data, FrameBufferedStateBlock& block)
{
    return useObjectState(data, objectStateBlockSize, block);
}

bool RenderStateOverrides::useSkinningState(
    const Math::Float4x4* matrices, std::uint32_t jointCount, FrameBufferedStateBlock& block)
{
    skinningStateBound = true;
    // Widened before multiplying, so the byte count cannot wrap at 32 bits; 3 joints give 192
    // bytes.
    return useObjectState(matrices, std::uint64_t(jointCount) * skinningMatrixSize, block);
}

bool RenderStateOverrides::useMaterial(const Core::SharedPointer<Material>& material)
{
    // Compared by pointer, so a material edited between two draws is not visited again while it
    // stays current.
    if (material == currentMaterial)
        return true;
    // Done before the visit, since a material that overrides nothing would otherwise inherit the
    // previous one's cull mode or blending.
    restoreOverrides();
    if (material->accept(*this)) {
        currentMaterial = material;
        return true;
    }
    currentMaterial.reset();
    return false;
}

void RenderStateOverrides::setCullMode(Driver::CullMode mode)
{
    // While an override is set, the tracker receives the override again; the new base shows once
    // restoreOverrides runs.
    cullMode = mode;
    applyCullMode();
}

void RenderStateOverrides::overrideCullMode(Driver::CullMode mode)
{
    overriddenCullMode = mode;
    cullModeOverridden = true;
    applyCullMode();
}

void RenderStateOverrides::setDepthWrite(DepthMode mode)
{
    depthWriteMode = mode;
    applyDepthWrite();
}

void RenderStateOverrides::setDepthTest(DepthMode mode)
{
    depthTestMode = mode;
    applyDepthTest();
}

void RenderStateOverrides::setBlending(const Raster::BlendingState& state)
{
    blending = state;
    applyBlending();
}

void RenderStateOverrides::overrideBlending(const Raster::BlendingState& state)
{
    overriddenBlending = state;
    blendingOverridden = true;
    applyBlending();
}

void RenderStateOverrides::overrideDepthWrite(DepthMode mode)
{
    depthWriteOverride = mode;
    applyDepthWrite();
}

void RenderStateOverrides::overrideDepthTest(DepthMode mode)
{
    depthTestOverride = mode;
    applyDepthTest();
}

void RenderStateOverrides::restoreOverrides()
{
    if (cullModeOverridden) {
        cullModeOverridden = false;
        applyCullMode();
    }
    if (blendingOverridden) {
        blendingOverridden = false;
        applyBlending();
    }
}

void RenderStateOverrides::applyDepthState()
{
    // Passing Default also pushes, so the tracker returns to the pass's modes here and not at the
    // next draw.
    overrideDepthWrite(DepthMode::Default);
    overrideDepthTest(DepthMode::Default);
    skinningStateBound = false;
}

void RenderStateOverrides::applyCullMode()
{
    stateTracker->setCullMode(cullModeOverridden ? overriddenCullMode : cullMode);
}

void RenderStateOverrides::applyBlending()
{
    stateTracker->setBlendingState(blendingOverridden ? overriddenBlending : blending);
}

void RenderStateOverrides::applyDepthWrite()
{
    stateTracker->setDepthWriteEnabled(depthEnabled(depthWriteMode, depthWriteOverride));
}

void RenderStateOverrides::applyDepthTest()
{
    stateTracker->setDepthTestEnabled(depthEnabled(depthTestMode, depthTestOverride));
}

} // namespace Brevon::Runtime
