// The abstract GPU: creates every device object and hands out the device's caches. Creation
// reports failure by an empty pointer. Sizes are bytes, 64-bit.
#pragma once

#include "Korvel.Graphics.Driver.Interface/CommandListType.hpp"
#include "Korvel.Graphics.Driver.Interface/ComputePipelineDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPassDescriptions.hpp"
#include "Korvel.Graphics.Driver.Interface/ResourceDescriptions.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChainCreateInfo.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayoutDescription.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>
#include <span>

namespace Korvel::Graphics::Raster {
struct TextureData;
}

namespace Korvel::Graphics::Driver {

class RenderingDevice : public Core::Shareable {
    KORVEL_CLASS(RenderingDevice, Core::Shareable)

public:
    // What the limit getters answer when the device reads none from the GPU layer.
    static constexpr std::uint32_t defaultLimitValue = 256;

    template <class T>
    using Pointer = Core::SharedPointer<T>;

    virtual bool isSoftRenderer() const = 0;
    virtual Pointer<ShaderSignatureBuilder> createShaderSignatureBuilder() = 0;
    // Replays the description into a new builder and builds it.
    virtual Pointer<ShaderSignature> createShaderSignature(const ShaderSignatureDescription& description);
    // initialData may be null.
    virtual Pointer<Buffer> createBuffer(const BufferDescription& description, const void* initialData) = 0;
    virtual Pointer<Texture> createTexture(const TextureDescription& description) = 0;
    virtual Pointer<Sampler> createSampler(const SamplerDescription& description) = 0;
    virtual Pointer<PipelineState> createComputePipelineState(const ComputePipelineDescription& description) = 0;
    virtual Pointer<PipelineState> createGraphicsPipelineState(const PipelineStateDescription& description) = 0;
    virtual Pointer<VertexLayout> createVertexLayout() = 0;
    // A sampled texture of the data's sRGB format, every level uploaded.
    virtual Pointer<Texture> createSrgbTextureFromData(const Raster::TextureData& data);
    // A sampled texture of the data's plain format, every level uploaded.
    virtual Pointer<Texture> createTextureFromData(const Raster::TextureData& data);
    virtual Pointer<VertexLayout> createVertexLayoutFromDescription(const VertexLayoutDescription& description);
    virtual Pointer<VertexBinding> createVertexBinding(const Pointer<VertexLayout>& layout) = 0;
    virtual Pointer<CommandAllocator> createCommandAllocator(
        CommandListType listType, const Pointer<CommandQueue>& queue) = 0;
    virtual Pointer<CommandList> createCommandList(CommandListType listType, const Pointer<CommandAllocator>& allocator,
        const Pointer<PipelineState>& initialPipelineState) = 0;
    virtual const Pointer<CommandQueue>& getDefaultCommandQueue() = 0;
    virtual Pointer<Shader> createSpirVShader(const void* code, std::uint64_t byteLength) = 0;
    virtual Pointer<Shader> createShaderForModule(const ShaderModule& module);
    virtual Pointer<ShaderStageHandle> createShaderStageForEntryPoint(const ShaderEntryPoint& entryPoint) = 0;
    virtual Pointer<Framebuffer> createFramebuffer(Math::Int2 extent, std::span<const Pointer<TextureView>> colorViews,
        const Pointer<TextureView>& depthStencilView) = 0;
    // depthStencil may be null.
    virtual Pointer<RenderPass> createRenderPass(std::span<const RenderPassAttachmentDescription> colorAttachments,
        const RenderPassDepthStencilDescription* depthStencil) = 0;
    virtual Pointer<Fence> createFence() = 0;
    virtual Pointer<SwapChain> createSwapChain(
        const SwapChainCreateInfo& createInfo, const Pointer<CommandQueue>& queue) = 0;
    // Waits until the device has executed everything submitted.
    virtual void finishExecution() = 0;
    virtual Pointer<CommandList> createCommandListWithoutPipelineState(
        CommandListType listType, const Pointer<CommandAllocator>& allocator);
    virtual Pointer<StateTracker> createStateTracker(
        CommandListType listType, const Pointer<CommandAllocator>& allocator) = 0;
    virtual bool hasTopLeftNdcOrigin() const = 0;
    virtual bool hasBottomLeftTextureCoordinates() const = 0;
    virtual bool hasSameNdcAndTextureOrigin() const;

    // The GPU layer's limit numbers 1 to 5; nothing in the system reads them.
    virtual std::uint32_t getLimitValue1() const { return defaultLimitValue; }
    virtual std::uint32_t getLimitValue2() const { return defaultLimitValue; }
    virtual std::uint32_t getLimitValue3() const { return defaultLimitValue; }
    virtual std::uint32_t getLimitValue4() const { return defaultLimitValue; }
    virtual std::uint32_t getLimitValue5() const { return defaultLimitValue; }

    virtual Pointer<ShaderSignatureCache> createShaderSignatureCache() = 0;
    virtual Pointer<VertexLayoutCache> createVertexLayoutCache() = 0;
    virtual Pointer<PipelineStateCache> createPipelineStateCache() = 0;
    virtual Pointer<ShaderCache> createShaderCache() = 0;
    virtual Pointer<GlyphAtlasCache> createGlyphAtlasCache() = 0;
    virtual Pointer<TextureImageFactory> createTextureImageFactory() = 0;

    // The caches the device made when it was opened.
    virtual const Pointer<ShaderSignatureCache>& getShaderSignatureCache() = 0;
    virtual const Pointer<VertexLayoutCache>& getVertexLayoutCache() = 0;
    virtual const Pointer<PipelineStateCache>& getPipelineStateCache() = 0;
    virtual const Pointer<ShaderCache>& getShaderCache() = 0;
    virtual const Pointer<GlyphAtlasCache>& getGlyphAtlasCache() = 0;
};

// The description that createTextureFromData and its sRGB twin build from the data.
TextureDescription textureDescriptionForData(const Raster::TextureData& data, bool srgb);

} // namespace Korvel::Graphics::Driver
