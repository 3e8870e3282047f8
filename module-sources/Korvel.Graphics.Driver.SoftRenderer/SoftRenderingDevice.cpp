/*
 * Acts as the factory for the software renderer's objects: most calls build the matching software
 * type and hand it back as a shared pointer to the interface type. initialize() must run before
 * the device is used, since it makes the default queue and the caches. Shader signature, vertex
 * layout, shader and pipeline caches come from the common driver code and reach the device through
 * a weak reference. Creation calls that can reject their input report it with an empty pointer.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftBuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftCommandList.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftCommandQueue.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftFramebuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftPipelineState.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderPass.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftSampler.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShader.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderSignature.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftSwapChain.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftTexture.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftTextureImage.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftVertexBinding.hpp"

#include "Korvel.Graphics.Driver.Common/PipelineStateCache.hpp"
#include "Korvel.Graphics.Driver.Common/ShaderCache.hpp"
#include "Korvel.Graphics.Driver.Common/ShaderSignatureCache.hpp"
#include "Korvel.Graphics.Driver.Common/SoftGlyphAtlasCache.hpp"
#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"
#include "Korvel.Graphics.Driver.Common/VertexLayoutCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

// The caches refer back to the device weakly: the device owns them.
Core::WeakPointer<RenderingDevice> weakSelfOf(SoftRenderingDevice* device)
{
    // Shares the control block of the device's own weak reference but carries the pointer as the
    // base type. A strong reference here would close a cycle, device to cache to device, and
    // neither would ever be freed.
    return Core::WeakPointer<RenderingDevice>(device->weakSelf().controlBlock(), device);
}

} // namespace

void SoftRenderingDevice::initialize()
{
    // The base class is set up first, before the members below are filled.
    Superclass::initialize();
    defaultCommandQueue = Core::makeSharedObject<SoftCommandQueue>();
    // This and the next calls go through the device's own create functions, which build a new
    // cache each time; the results stored here are the ones the device keeps.
    shaderSignatureCache = createShaderSignatureCache();
    vertexLayoutCache = createVertexLayoutCache();
    shaderCache = createShaderCache();
    pipelineStateCache = createPipelineStateCache();
    glyphAtlasCache = createGlyphAtlasCache();
}

SoftRenderingDevice::~SoftRenderingDevice() = default;

RenderingDevice::Pointer<ShaderSignatureBuilder> SoftRenderingDevice::createShaderSignatureBuilder()
{
    return Core::makeSharedObject<SoftShaderSignatureBuilder>();
}

RenderingDevice::Pointer<Buffer> SoftRenderingDevice::createBuffer(
    const BufferDescription& description, const void* initialData)
{
    return SoftBuffer::create(description, initialData);
}

RenderingDevice::Pointer<Texture> SoftRenderingDevice::createTexture(const TextureDescription& description)
{
    return SoftTexture::create(description);
}

RenderingDevice::Pointer<Sampler> SoftRenderingDevice::createSampler(const SamplerDescription& description)
{
    // The sampler holds no more than a copy of the description, so the caller may change or drop
    // its own afterwards.
    Core::SharedPointer<SoftSampler> sampler = Core::makeSharedObject<SoftSampler>();
    sampler->description = description;
    return sampler;
}

RenderingDevice::Pointer<PipelineState> SoftRenderingDevice::createGraphicsPipelineState(
    const PipelineStateDescription& description)
{
    return SoftPipelineState::create(description);
}

RenderingDevice::Pointer<VertexLayout> SoftRenderingDevice::createVertexLayout()
{
    return Core::makeSharedObject<SoftVertexLayout>();
}

RenderingDevice::Pointer<VertexBinding> SoftRenderingDevice::createVertexBinding(const Pointer<VertexLayout>& layout)
{
    return SoftVertexBinding::create(layout);
}

RenderingDevice::Pointer<CommandAllocator> SoftRenderingDevice::createCommandAllocator(
    CommandListType listType, const Pointer<CommandQueue>&)
{
    // The queue argument is ignored; the allocator records just its list type, which
    // createCommandList() compares later.
    return Core::makeSharedObject<SoftCommandAllocator>(listType);
}

RenderingDevice::Pointer<CommandList> SoftRenderingDevice::createCommandList(
    CommandListType listType, const Pointer<CommandAllocator>& allocator, const Pointer<PipelineState>&)
{
    // A null allocator and one of another class both cast to null, so the test below covers them
    // together with a list type that differs from the allocator's. The allocator is used for this
    // check alone and isn't passed to the list, and the pipeline state argument is ignored.
    auto* softAllocator = dynamic_cast<SoftCommandAllocator*>(allocator.get());
    if (softAllocator == nullptr || softAllocator->listType != listType)
        return {};
    return Core::makeSharedObject<SoftCommandList>(listType);
}

RenderingDevice::Pointer<Shader> SoftRenderingDevice::createShaderForModule(const ShaderModule& module)
{
    Core::SharedPointer<SoftShader> shader = Core::makeSharedObject<SoftShader>();
    // Stores the module's address, not a copy: the module must outlive the shader.
    shader->module = &module;
    return shader;
}

RenderingDevice::Pointer<ShaderStageHandle> SoftRenderingDevice::createShaderStageForEntryPoint(
    const ShaderEntryPoint& entryPoint)
{
    return SoftShaderStageHandle::create(entryPoint);
}

RenderingDevice::Pointer<Framebuffer> SoftRenderingDevice::createFramebuffer(
    Math::Int2 extent, std::span<const Pointer<TextureView>> colorViews, const Pointer<TextureView>& depthStencilView)
{
    return SoftFramebuffer::create(extent, colorViews, depthStencilView);
}

RenderingDevice::Pointer<RenderPass> SoftRenderingDevice::createRenderPass(
    std::span<const RenderPassAttachmentDescription> colorAttachments,
    const RenderPassDepthStencilDescription* depthStencil)
{
    // A null depthStencil is passed on as it is and gives a pass without a depth-stencil
    // attachment.
    return SoftRenderPass::create(colorAttachments, depthStencil);
}

RenderingDevice::Pointer<Fence> SoftRenderingDevice::createFence()
{
    return Core::makeSharedObject<SoftFence>();
}

RenderingDevice::Pointer<SwapChain> SoftRenderingDevice::createSwapChain(
    const SwapChainCreateInfo& createInfo, const Pointer<CommandQueue>&)
{
    Core::SharedPointer<SoftSwapChain> swapChain = Core::makeSharedObject<SoftSwapChain>();
    // The swap chain is filled in place. When the set-up fails, the local pointer is the last one
    // held here, so returning empty drops the partly set-up object.
    if (!setUpSoftSwapChain(*swapChain, createInfo, *this))
        return {};
    return swapChain;
}

void SoftRenderingDevice::finishExecution()
{
    // Waits on nothing but the default queue, and dereferences it unchecked, so initialize() must
    // have run.
    defaultCommandQueue->finishExecution();
}

RenderingDevice::Pointer<StateTracker> SoftRenderingDevice::createStateTracker(
    CommandListType listType, const Pointer<CommandAllocator>& allocator)
{
    // The Driver:: qualifier is needed: inside the class the plain name finds this member
    // function, which hides the free function of the same name and takes other arguments. The
    // cache functions below qualify their calls for the same reason.
    return Driver::createStateTracker(*this, listType, allocator);
}

RenderingDevice::Pointer<ShaderSignatureCache> SoftRenderingDevice::createShaderSignatureCache()
{
    return Driver::createShaderSignatureCache(weakSelfOf(this));
}

RenderingDevice::Pointer<VertexLayoutCache> SoftRenderingDevice::createVertexLayoutCache()
{
    return Driver::createVertexLayoutCache(weakSelfOf(this));
}

RenderingDevice::Pointer<PipelineStateCache> SoftRenderingDevice::createPipelineStateCache()
{
    return Driver::createPipelineStateCache(weakSelfOf(this));
}

RenderingDevice::Pointer<ShaderCache> SoftRenderingDevice::createShaderCache()
{
    return Driver::createShaderCache(weakSelfOf(this));
}

RenderingDevice::Pointer<GlyphAtlasCache> SoftRenderingDevice::createGlyphAtlasCache()
{
    // Unlike the other caches, this one is given no reference to the device.
    return SoftGlyphAtlasCache::create();
}

RenderingDevice::Pointer<TextureImageFactory> SoftRenderingDevice::createTextureImageFactory()
{
    // Each call makes a new factory, and the device keeps no reference to it.
    return Core::makeSharedObject<SoftTextureImageFactory>();
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
