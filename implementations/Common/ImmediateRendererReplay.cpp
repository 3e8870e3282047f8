// What the immediate renderer's recorded draws do at the replay: choose the shaders of
// their state and bind its blocks and texture, issuing only what changed since the draw
// before.
#include "Common/ImmediateRenderer.hpp"

#include <cstdio>

namespace OrixCommon {

orix_error ImmediateRenderer::applyRenderingState(const ImmediateRenderingState& state)
{
    orix::state_tracker& tracker = *currentStateTracker.get();
    // A reference and not a copy, so lastAppliedState must not be assigned before the comparisons
    // below are done.
    const ImmediateRenderingState& last = lastAppliedState;
    // Saved before the member is cleared, and passed on to selectPipelineShaders, which could no
    // longer learn it from the member.
    const bool valid = lastAppliedValid;
    // A state that cannot be applied leaves the tracker partly changed: the next one is
    // applied whole.
    lastAppliedValid = false;

    selectPipelineShaders(state, valid);
    // The requested types are compared, not the ones they map to, so going from quads to triangles
    // sets the triangle list once more.
    if (!valid || last.primitiveType != state.primitiveType) {
        // The emulated topologies are drawn as triangle lists.
        const bool emulated = state.primitiveType >= ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_FAN;
        tracker.setPrimitiveType(
            emulated ? orix_primitive_topology{ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES} : state.primitiveType);
    }
    const auto use = [&](const orix::ref<orix::shader_resource_binding>& binding,
                         const orix::ref<orix::shader_resource_binding>& lastBinding) {
        // An empty ref is passed over, which leaves on the tracker whatever was bound before.
        if (binding && (!valid || !(binding == lastBinding)))
            tracker.useShaderResources(binding);
    };
    use(state.lightingBinding, last.lightingBinding);
    use(state.extraBinding, last.extraBinding);
    use(state.materialBinding, last.materialBinding);
    use(state.transformationBinding, last.transformationBinding);
    if (state.texturingEnabled) {
        // Sampling with no texture bound would read whatever the bank held.
        if (!state.texture)
            return ORIX_INVALID_OPERATION;
        // Comparing textures is not enough. If a texture is drawn with, texturing is switched off
        // and then on again, state.texture still equals last.texture, yet the sampler and the
        // texture have to be bound anew.
        const bool texturingWasOff = !valid || !last.texturingEnabled;
        if (texturingWasOff)
            tracker.useShaderResources(samplerBinding->samplerBinding);
        if (texturingWasOff || !(state.texture == last.texture)) {
            // Leaving here on failure keeps lastAppliedValid false, so the next state is issued in
            // full.
            const orix::ref<orix::shader_resource_binding> binding = getTextureBinding(state.texture);
            if (!binding)
                return ORIX_OUT_OF_MEMORY;
            tracker.useShaderResources(binding);
        }
    }
    use(state.skinningBinding, last.skinningBinding);

    // Stored last, once all of the state has reached the tracker; the next call compares against
    // it.
    lastAppliedState = state;
    lastAppliedValid = true;
    return ORIX_OK;
}

void ImmediateRenderer::selectPipelineShaders(const ImmediateRenderingState& state, bool lastValid)
{
    const ImmediateRenderingState& last = lastAppliedState;
    // With no valid last state, the shader signature is set again and the stages are chosen
    // without comparing.
    if (!lastValid) {
        currentStateTracker->setShaderSignature(shaderSignature);
    } else if (state.flatShading == last.flatShading && state.texturingEnabled == last.texturingEnabled &&
               state.lightingEnabled == last.lightingEnabled && state.lightingModel == last.lightingModel &&
               state.skinningEnabled == last.skinningEnabled) {
        return;
    }
    // Each field of this key is also compared above. A field added to the key but not to the
    // comparison would leave the old shaders in use when it alone changes.
    const ImmediateShaderKey key{
        state.flatShading, state.texturingEnabled, state.skinningEnabled, state.lightingEnabled, state.lightingModel};
    currentStateTracker->setVertexStage(shaderLibrary->getShader(key, ORIX_SHADER_TYPE_VERTEX), "main");
    currentStateTracker->setFragmentStage(shaderLibrary->getShader(key, ORIX_SHADER_TYPE_FRAGMENT), "main");
}

orix::ref<orix::shader_resource_binding> ImmediateRenderer::getTextureBinding(const orix::ref<orix::texture>& texture)
{
    // One binding serves all draws with the same texture while its entry is in the map.
    if (const auto found = textureBindings.find(texture); found != textureBindings.end())
        return found->second;
    orix::ref<orix::shader_resource_binding> binding;
    // Pool entries below textureBindingsUsed are taken, the rest are free. With three in the pool
    // and two used, entry 2 is reused; with three used, a fourth is created and added.
    if (textureBindingsUsed < textureBindingPool.size()) {
        binding = textureBindingPool[textureBindingsUsed];
    } else {
        binding = orix::adoptHandle(shaderSignature->createShaderResourceBinding(immediateTextureBank));
        if (!binding) {
            std::fputs("Fatal error: failed to allocate a required shader resource binding\n", stderr);
            return {};
        }
        textureBindingPool.push_back(binding);
    }
    ++textureBindingsUsed;
    const orix::ref<orix::texture_view> view = orix::adoptHandle(texture->getOrCreateFullView());
    if (!view)
        return {};
    binding->bindSampledTextureView(0, view);
    // Entered after the view is bound, so a failure above leaves no entry and a later draw with
    // this texture tries again.
    textureBindings.emplace(texture, binding);
    return binding;
}

void ImmediateRenderer::useImmediateVertexBinding()
{
    // Layout and binding are set as a pair, because beginMeshWithVertexBinding replaces both.
    currentStateTracker->setVertexLayout(vertexLayout);
    currentStateTracker->useVertexBinding(vertexBinding);
}

} // namespace OrixCommon
