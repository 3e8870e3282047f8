// The CPU rendering device: resources in process memory, command lists that record closures,
// and a queue that runs them, draws included, on the submitting thread.
#pragma once

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

// Implements the rendering device interface on the CPU: it creates resources, command objects and
// pipeline parts on request, and keeps one default queue and five caches of its own. Those six
// pointers are empty until initialize has run, so it must come before the first use of their
// getters. The getters return references to the members themselves, which end with the device; a
// caller that needs the object for longer must copy the pointer. Requests for compute pipeline
// states and SPIR-V shaders are answered with an empty pointer instead of an error, so callers
// have to test for it.
class SoftRenderingDevice final : public RenderingDevice {
    KORVEL_CLASS(SoftRenderingDevice, RenderingDevice)

public:
    // Creates the queue, then the caches in the order signature, vertex layout, shader,
    // pipeline state, glyph atlas.
    void initialize() override;
    ~SoftRenderingDevice() override;

    bool isSoftRenderer() const override { return true; }
    Pointer<ShaderSignatureBuilder> createShaderSignatureBuilder() override;
    Pointer<Buffer> createBuffer(const BufferDescription& description, const void* initialData) override;
    // Swap chain back buffers are made through this call as well: setUpSoftSwapChain stops and
    // returns false on an empty result, so a failure has to be reported as an empty pointer.
    Pointer<Texture> createTexture(const TextureDescription& description) override;
    Pointer<Sampler> createSampler(const SamplerDescription& description) override;
    // The software renderer runs no compute work.
    Pointer<PipelineState> createComputePipelineState(const ComputePipelineDescription&) override { return {}; }
    Pointer<PipelineState> createGraphicsPipelineState(const PipelineStateDescription& description) override;
    Pointer<VertexLayout> createVertexLayout() override;
    Pointer<VertexBinding> createVertexBinding(const Pointer<VertexLayout>& layout) override;
    Pointer<CommandAllocator> createCommandAllocator(
        CommandListType listType, const Pointer<CommandQueue>& queue) override;
    // Empty unless the allocator was made for the same list type.
    Pointer<CommandList> createCommandList(CommandListType listType, const Pointer<CommandAllocator>& allocator,
        const Pointer<PipelineState>& initialPipelineState) override;
    const Pointer<CommandQueue>& getDefaultCommandQueue() override { return defaultCommandQueue; }
    // SPIR-V cannot run here.
    Pointer<Shader> createSpirVShader(const void*, std::uint64_t) override { return {}; }
    Pointer<Shader> createShaderForModule(const ShaderModule& module) override;
    Pointer<ShaderStageHandle> createShaderStageForEntryPoint(const ShaderEntryPoint& entryPoint) override;
    // setUpSoftSwapChain passes a span of one colour view and an empty depth-stencil view, so a
    // framebuffer without depth has to stay possible here.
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
    bool hasTopLeftNdcOrigin() const override { return true; }
    bool hasBottomLeftTextureCoordinates() const override { return false; }

    Pointer<ShaderSignatureCache> createShaderSignatureCache() override;
    Pointer<VertexLayoutCache> createVertexLayoutCache() override;
    Pointer<PipelineStateCache> createPipelineStateCache() override;
    Pointer<ShaderCache> createShaderCache() override;
    Pointer<GlyphAtlasCache> createGlyphAtlasCache() override;
    // Unlike the five caches, the factory has no member and no getter here, so a caller has to
    // keep the returned pointer itself.
    Pointer<TextureImageFactory> createTextureImageFactory() override;

    const Pointer<ShaderSignatureCache>& getShaderSignatureCache() override { return shaderSignatureCache; }
    const Pointer<VertexLayoutCache>& getVertexLayoutCache() override { return vertexLayoutCache; }
    const Pointer<PipelineStateCache>& getPipelineStateCache() override { return pipelineStateCache; }
    const Pointer<ShaderCache>& getShaderCache() override { return shaderCache; }
    const Pointer<GlyphAtlasCache>& getGlyphAtlasCache() override { return glyphAtlasCache; }

private:
    // Members are destroyed in reverse order of declaration, after the destructor body. Declared
    // first, the queue is released last, after the caches; keep this order, which also matches the
    // order in which initialize creates them.
    Pointer<CommandQueue> defaultCommandQueue;
    Pointer<ShaderSignatureCache> shaderSignatureCache;
    Pointer<VertexLayoutCache> vertexLayoutCache;
    Pointer<ShaderCache> shaderCache;
    Pointer<PipelineStateCache> pipelineStateCache;
    Pointer<GlyphAtlasCache> glyphAtlasCache;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
