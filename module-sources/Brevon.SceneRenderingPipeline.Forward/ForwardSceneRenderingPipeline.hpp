// The forward pipeline of one engine: what its scene renderers share between views. The shader
// signature (from the device's cache, so pipelines of one device share it), the samplers with
// the sampling bank's binding, the eight-layer shadow-map array with one depth framebuffer per
// layer, and the luminance chain of auto exposure (nine levels, 256 x 256 down to 1 x 1). Made
// by its factory, initialised once with the engine; each view gets its own ForwardSceneRenderer.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardShaderInterface.h"

#include "Brevon.Runtime.Core/SceneRenderingPipeline.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/Sampler.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

#include <array>
#include <cstdint>

namespace Brevon::Forward {

class ForwardSceneRenderingPipeline : public Runtime::SceneRenderingPipeline {
    KORVEL_CLASS(ForwardSceneRenderingPipeline, Runtime::SceneRenderingPipeline)

public:
    static constexpr std::uint32_t luminanceLevelCount = 9;
    static constexpr std::uint32_t luminanceBaseSize = 256;
    static constexpr std::uint32_t shadowMapSize = SHADOW_MAP_SIZE;
    static constexpr std::uint32_t shadowMapLayerCount = SHADOW_MAP_LAYER_COUNT;

    static Core::SharedPointer<ForwardSceneRenderingPipeline> create();

    // Makes every device object; one that the device refuses raises the engine's error naming it.
    bool initializeWithEngine(const Core::SharedPointer<Runtime::Engine>& owner) override;
    // A new renderer holding this pipeline; the pipeline keeps none.
    Core::SharedPointer<Runtime::SceneRenderer> createSceneRenderer() override;

    static constexpr std::uint32_t luminanceLevelSize(std::uint32_t level) { return luminanceBaseSize >> level; }

    Core::SharedPointer<Driver::ShaderSignature> shaderSignature;
    Core::SharedPointer<Driver::Sampler> linearSampler;
    Core::SharedPointer<Driver::Sampler> cubeMapSampler;
    Core::SharedPointer<Driver::Sampler> deferredSampler;
    Core::SharedPointer<Driver::ShaderResourceBinding> samplingStateBinding;
    Core::SharedPointer<Driver::RenderPass> luminanceRenderPass;
    std::array<Core::SharedPointer<Driver::Texture>, luminanceLevelCount> luminanceTextures; // behind the views
    std::array<Core::SharedPointer<Driver::Framebuffer>, luminanceLevelCount> luminanceFramebuffers;
    std::array<Core::SharedPointer<Driver::ShaderResourceBinding>, luminanceLevelCount> luminanceBindings;
    Core::SharedPointer<Driver::Sampler> shadowSampler;
    Core::SharedPointer<Driver::Texture> shadowMapTexture;
    Core::SharedPointer<Driver::TextureView> shadowMapView;
    Core::SharedPointer<Driver::RenderPass> shadowRenderPass;
    std::array<Core::SharedPointer<Driver::Framebuffer>, shadowMapLayerCount> shadowFramebuffers;
};

// A render target's texture: 2D, one mip level, one sample, device-local, sampled as its main use.
Driver::TextureDescription renderTargetDescription(
    std::uint32_t width, std::uint32_t height, std::uint32_t layers, std::uint32_t format, std::uint32_t usage);

} // namespace Brevon::Forward
