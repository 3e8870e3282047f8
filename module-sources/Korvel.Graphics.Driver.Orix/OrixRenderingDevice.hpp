// The rendering device over one Orix device: every object it creates is an Orix handle in a
// small wrapper of this module. It owns the default command queue, the device-object caches,
// the glyph-atlas cache and the five limit values read when it was opened. Creation failures
// give empty pointers, with no message.
#pragma once

#include "orix/orix_binding.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include <array>

namespace Korvel::Graphics::Driver::Orix {

class OrixRenderingDevice final : public RenderingDevice {
    KORVEL_CLASS(OrixRenderingDevice, RenderingDevice)

public:
    // The number of limit values the C interface names (1 to 5).
    static constexpr std::uint32_t limitCount = 5;

    // Takes a reference of its own to the device, reads the limits, wraps the default queue and
    // makes the caches in the order signature, vertex layout, shader, pipeline state, glyph atlas.
    void initializeWithHandle(const OrixOwnedHandle<orix_device>& device);
    // Releases the device handle first, then the queue and the caches.
    ~OrixRenderingDevice() override;

    bool isSoftRenderer() const override { return false; }
    Pointer<ShaderSignatureBuilder> createShaderSignatureBuilder() override;
    // Empty for a size beyond 32 bits.
    Pointer<Buffer> createBuffer(const BufferDescription& description, const void* initialData) override;
    Pointer<Texture> createTexture(const TextureDescription& description) override;
    Pointer<Sampler> createSampler(const SamplerDescription& description) override;
    Pointer<PipelineState> createComputePipelineState(const ComputePipelineDescription& description) override;
    Pointer<PipelineState> createGraphicsPipelineState(const PipelineStateDescription& description) override;
    Pointer<VertexLayout> createVertexLayout() override;
    // Three- and six-byte pixels are widened to four-byte ones first; empty when that is not
    // possible.
    Pointer<Texture> createSrgbTextureFromData(const Raster::TextureData& data) override;
    Pointer<Texture> createTextureFromData(const Raster::TextureData& data) override;
    Pointer<VertexBinding> createVertexBinding(const Pointer<VertexLayout>& layout) override;
    Pointer<CommandAllocator> createCommandAllocator(
        CommandListType listType, const Pointer<CommandQueue>& queue) override;
    // A pipeline state that is neither graphics nor compute is passed as none.
    Pointer<CommandList> createCommandList(CommandListType listType, const Pointer<CommandAllocator>& allocator,
        const Pointer<PipelineState>& initialPipelineState) override;
    const Pointer<CommandQueue>& getDefaultCommandQueue() override { return defaultCommandQueue; }
    // A multi-stage module; empty when the driver refuses the code or fails to compile it.
    Pointer<Shader> createSpirVShader(const void* code, std::uint64_t byteLength) override;
    // A new shader at every call (the shader cache is the shared road).
    Pointer<ShaderStageHandle> createShaderStageForEntryPoint(const ShaderEntryPoint& entryPoint) override;
    Pointer<Framebuffer> createFramebuffer(Math::Int2 extent, std::span<const Pointer<TextureView>> colorViews,
        const Pointer<TextureView>& depthStencilView) override;
    Pointer<RenderPass> createRenderPass(std::span<const RenderPassAttachmentDescription> colorAttachments,
        const RenderPassDepthStencilDescription* depthStencil) override;
    Pointer<Fence> createFence() override;
    Pointer<SwapChain> createSwapChain(
        const SwapChainCreateInfo& createInfo, const Pointer<CommandQueue>& queue) override;
    void finishExecution() override;
    Pointer<StateTracker> createStateTracker(
        CommandListType listType, const Pointer<CommandAllocator>& allocator) override;
    bool hasTopLeftNdcOrigin() const override;
    bool hasBottomLeftTextureCoordinates() const override;

    std::uint32_t getLimitValue1() const override { return limitValues[0]; }
    std::uint32_t getLimitValue2() const override { return limitValues[1]; }
    std::uint32_t getLimitValue3() const override { return limitValues[2]; }
    std::uint32_t getLimitValue4() const override { return limitValues[3]; }
    std::uint32_t getLimitValue5() const override { return limitValues[4]; }

    Pointer<ShaderSignatureCache> createShaderSignatureCache() override;
    Pointer<VertexLayoutCache> createVertexLayoutCache() override;
    Pointer<PipelineStateCache> createPipelineStateCache() override;
    Pointer<ShaderCache> createShaderCache() override;
    Pointer<GlyphAtlasCache> createGlyphAtlasCache() override;
    // A new factory at every call.
    Pointer<TextureImageFactory> createTextureImageFactory() override;

    const Pointer<ShaderSignatureCache>& getShaderSignatureCache() override { return shaderSignatureCache; }
    const Pointer<VertexLayoutCache>& getVertexLayoutCache() override { return vertexLayoutCache; }
    const Pointer<PipelineStateCache>& getPipelineStateCache() override { return pipelineStateCache; }
    const Pointer<ShaderCache>& getShaderCache() override { return shaderCache; }
    const Pointer<GlyphAtlasCache>& getGlyphAtlasCache() override { return glyphAtlasCache; }

    const OrixOwnedHandle<orix_device>& handle() const { return device; }

private:
    Core::WeakPointer<RenderingDevice> weakDevice();
    Pointer<Texture> createTextureFromConvertedData(const Raster::TextureData& data, bool srgb);

    OrixOwnedHandle<orix_device> device;
    Pointer<CommandQueue> defaultCommandQueue;
    Pointer<ShaderSignatureCache> shaderSignatureCache;
    Pointer<VertexLayoutCache> vertexLayoutCache;
    Pointer<ShaderCache> shaderCache;
    Pointer<PipelineStateCache> pipelineStateCache;
    Pointer<GlyphAtlasCache> glyphAtlasCache;
    std::array<std::uint32_t, limitCount> limitValues{};
};

} // namespace Korvel::Graphics::Driver::Orix
