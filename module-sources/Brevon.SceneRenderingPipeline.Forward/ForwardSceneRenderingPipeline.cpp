/*
 * Creates the device objects that the forward renderers record with, in the order of their
 * dependencies. The signature comes first, because the sampling and luminance bindings are made
 * from it; after that, textures lead to views and views to framebuffers. Each creation passes
 * through required, so a missing object stops the set-up there and is not used further on.
 * create() yields an object without these members, so initializeWithEngine has to run before a
 * renderer made by createSceneRenderer records anything. The luminance and shadow textures share
 * one description helper.
 */
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingShaderSignature.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/RequiredDeviceObject.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"

#include "Korvel.Graphics.Driver.Common/ShaderSignatureCache.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Forward {
namespace {

using Driver::AddressMode;
using Driver::AttachmentAction;
using Raster::PixelFormat;

// Filters in the GPU layer's numbering.
constexpr std::uint8_t linearFilter = 21;         // minification, magnification and mip linear
constexpr std::uint8_t linearFilterPointMip = 20; // minification and magnification linear
// Far above the level count of a real texture (a 16384-texel side has 15 levels), so it leaves the
// mip choice unclamped.
constexpr float unlimitedLevelOfDetail = 10000.0f;

// Uses one address mode on all three axes and leaves comparison at its default; the shadow sampler
// switches it on afterwards.
Driver::SamplerDescription samplerDescription(std::uint8_t filter, AddressMode address, float maxLod)
{
    Driver::SamplerDescription description;
    description.filter = filter;
    description.addressU = description.addressV = description.addressW = address;
    description.maxLod = maxLod;
    return description;
}

} // namespace

Core::SharedPointer<ForwardSceneRenderingPipeline> ForwardSceneRenderingPipeline::create()
{
    return Core::makeSharedObject<ForwardSceneRenderingPipeline>();
}

bool ForwardSceneRenderingPipeline::initializeWithEngine(const Core::SharedPointer<Runtime::Engine>& owner)
{
    // Goes first because the next line already reads the engine member.
    Superclass::initializeWithEngine(owner);
    Driver::RenderingDevice& device = *engine->getDevice();
    shaderSignature =
        required(device.getShaderSignatureCache()->getOrCreateShaderSignature(forwardSceneRenderingShaderSignature()),
            "Failed to create the forward shader signature");

    linearSampler =
        required(device.createSampler(samplerDescription(linearFilter, AddressMode::Wrap, unlimitedLevelOfDetail)),
            "Failed to create the linear sampler");
    samplingStateBinding = required(
        shaderSignature->createShaderResourceBinding(SAMPLING_SET), "Failed to create the sampling resource binding");
    // Gives the linear sampler to all slots but the last. The special samplers are bound after
    // this loop, so that it cannot overwrite them; whichever one owns the last slot is its only
    // source.
    for (std::uint32_t binding = 0; binding < SAMPLER_COUNT - 1; ++binding)
        samplingStateBinding->bindSampler(binding, linearSampler);

    // Depth is reversed (1 near, 0 far): a fragment is lit where its depth is greater than the map's.
    Driver::SamplerDescription shadow =
        samplerDescription(linearFilterPointMip, AddressMode::Clamp, unlimitedLevelOfDetail);
    // The sampler returns the comparison's result instead of a depth. A fragment at 0.6 over a
    // stored 0.5 counts as lit and one at 0.4 as shadowed; where no caster was drawn, the cleared
    // 0 leaves every depth above 0 lit. Linear filtering blends the results of neighbouring
    // texels, which softens the edge.
    shadow.comparisonEnabled = true;
    shadow.comparisonFunction = Driver::CompareFunction::Greater;
    shadowSampler = required(device.createSampler(shadow), "Failed to create the shadow sampler");
    samplingStateBinding->bindSampler(SHADOW_SAMPLER_BINDING, shadowSampler);
    // A maximum level of 0 confines this sampler to the base mip level.
    cubeMapSampler = required(device.createSampler(samplerDescription(linearFilter, AddressMode::Border, 0.0f)),
        "Failed to create the cube-map sampler");
    samplingStateBinding->bindSampler(CUBE_MAP_SAMPLER_BINDING, cubeMapSampler);
    // Clamping repeats the edge texel, so a lookup just outside the image doesn't wrap to the
    // opposite side.
    deferredSampler = required(
        device.createSampler(samplerDescription(linearFilterPointMip, AddressMode::Clamp, unlimitedLevelOfDetail)),
        "Failed to create the deferred sampler");
    samplingStateBinding->bindSampler(DEFERRED_SAMPLER_BINDING, deferredSampler);

    const std::uint32_t colorTarget = Driver::TextureUsage::Sampled | Driver::TextureUsage::ColorAttachment;
    for (std::uint32_t level = 0; level < luminanceLevelCount; ++level) {
        const std::uint32_t size = luminanceLevelSize(level);
        luminanceTextures[level] =
            required(device.createTexture(renderTargetDescription(size, size, 1, PixelFormat::R16_FLOAT, colorTarget)),
                "Failed to create a luminance level's texture");
        // The same view serves twice: as the framebuffer's colour attachment and as the texture
        // that the following step samples.
        const Core::SharedPointer<Driver::TextureView> view =
            required(luminanceTextures[level]->getOrCreateFullView(), "Failed to create a luminance level's view");
        luminanceFramebuffers[level] =
            required(device.createFramebuffer({std::int32_t(size), std::int32_t(size)},
                         std::span<const Core::SharedPointer<Driver::TextureView>>(&view, 1), {}),
                "Failed to create a luminance level's framebuffer");
        // Each level has a material-bank binding with its texture in slot 0, so the recording
        // moves down the chain by swapping a single binding.
        luminanceBindings[level] = required(shaderSignature->createShaderResourceBinding(MATERIAL_SET),
            "Failed to create a luminance level's resource binding");
        luminanceBindings[level]->bindSampledTextureView(MATERIAL_TEXTURE0_BINDING, view);
    }
    // One render pass fits all levels, because they share a format and differ only in size.
    Driver::RenderPassAttachmentDescription luminance;
    luminance.format = PixelFormat::R16_FLOAT;
    luminance.beginAction = AttachmentAction::Clear;
    luminanceRenderPass =
        required(device.createRenderPass({&luminance, 1}, nullptr), "Failed to create the luminance render pass");

    shadowMapTexture =
        required(device.createTexture(renderTargetDescription(shadowMapSize, shadowMapSize, shadowMapLayerCount,
                     PixelFormat::D32_FLOAT, Driver::TextureUsage::Sampled | Driver::TextureUsage::DepthAttachment)),
            "Failed to create the shadow-map array");
    shadowMapView = required(shadowMapTexture->getOrCreateFullView(), "Failed to create the shadow-map array's view");
    for (std::uint32_t layer = 0; layer < shadowMapLayerCount; ++layer) {
        // Copies the full view's description and narrows it to one layer: for layer 3,
        // baseArrayLayer is 3 and layerCount 1. Rendering thus touches a single map, while
        // shadowMapView covers the whole array for sampling.
        Driver::TextureViewDescription description = shadowMapTexture->getFullViewDescription();
        description.usageMode = Driver::TextureUsage::DepthAttachment;
        description.levelCount = 1;
        description.baseArrayLayer = layer;
        description.layerCount = 1;
        const Core::SharedPointer<Driver::TextureView> layerView =
            required(shadowMapTexture->createView(description), "Failed to create a shadow-map layer's view");
        shadowFramebuffers[layer] = required(
            device.createFramebuffer({std::int32_t(shadowMapSize), std::int32_t(shadowMapSize)}, {}, layerView),
            "Failed to create a shadow-map framebuffer");
    }
    // No colour attachment is given, matching the framebuffers above, which have only a depth
    // view.
    Driver::RenderPassDepthStencilDescription depth;
    depth.format = PixelFormat::D32_FLOAT;
    depth.beginAction = AttachmentAction::Clear;
    depth.clearDepth = 0.0f; // the far end of the reversed range
    shadowRenderPass = required(device.createRenderPass({}, &depth), "Failed to create the shadow render pass");
    // The only value returned; a refused object is reported through required instead.
    return true;
}

// The renderer receives a strong reference made from this, so the pipeline must already be owned
// by a shared pointer, as create() ensures.
Core::SharedPointer<Runtime::SceneRenderer> ForwardSceneRenderingPipeline::createSceneRenderer()
{
    return ForwardSceneRenderer::create(Core::strongFromSelf(this));
}

// Array size goes into layers while depth stays 1. As the main usage is Sampled, the usage
// argument has to include that flag, as both calls above do.
Driver::TextureDescription renderTargetDescription(
    std::uint32_t width, std::uint32_t height, std::uint32_t layers, std::uint32_t format, std::uint32_t usage)
{
    Driver::TextureDescription description;
    description.type = Driver::TextureType::TwoDimensional;
    description.width = width;
    description.height = height;
    description.depth = 1;
    description.layers = layers;
    description.mipLevels = 1;
    description.format = format;
    description.usageModes = usage;
    description.mainUsageMode = Driver::TextureUsage::Sampled;
    description.heapType = Driver::HeapType::DeviceLocal;
    description.sampleCount = 1;
    return description;
}

} // namespace Brevon::Forward
