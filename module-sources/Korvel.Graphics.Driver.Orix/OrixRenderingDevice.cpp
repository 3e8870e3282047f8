/*
 * Turns requests of the device interface into Orix C calls and wraps the returned handles in
 * objects of this module. Descriptions are converted to C records or checked against the width of
 * the C parameters first, so a request that does not fit gives an empty pointer before the
 * driver's create call is made. initializeWithHandle has to run before the creation methods,
 * because they use the device handle it stores. The caches and the texture-image factory get only
 * weak references to the device, so the device can own its caches without a reference cycle.
 */
#include "Korvel.Graphics.Driver.Orix/OrixRenderingDevice.hpp"

#include "Korvel.Graphics.Driver.Orix/GpuGlyphAtlasCache.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixBuffer.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixCommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixCommandList.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixCommandQueue.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixFence.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixFramebuffer.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixPipelineBuilding.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixPipelineState.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixRecordConversion.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixRenderPass.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixSampler.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixShader.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixShaderSignatureBuilder.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixSwapChain.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixTexture.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixTextureImageFactory.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixTextureView.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixVertexBinding.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixVertexLayout.hpp"

#include "Korvel.Graphics.Driver.Common/PipelineStateCache.hpp"
#include "Korvel.Graphics.Driver.Common/ShaderCache.hpp"
#include "Korvel.Graphics.Driver.Common/ShaderSignatureCache.hpp"
#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"
#include "Korvel.Graphics.Driver.Common/VertexLayoutCache.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/Underlying.hpp"

#include <limits>

namespace Korvel::Graphics::Driver::Orix {
namespace {

// The C interface narrows list types to a byte.
orix_command_list_type orixListType(CommandListType type)
{
    // Only the low byte is kept: a value of 0x102 would reach the driver as 0x02.
    return Core::toUnderlying(type) & 0xffu;
}

// The result is a reference, so the empty case needs a handle that outlives the call; one static
// empty handle serves all such calls. The kind is checked before handleOf treats the object as an
// OrixPipelineState.
const OrixOwnedHandle<orix_pipeline_state>& pipelineHandleOf(const Core::SharedPointer<PipelineState>& state)
{
    static const OrixOwnedHandle<orix_pipeline_state> none;
    if (!state || !(state->isGraphicsPipelineState() || state->isComputePipelineState()))
        return none;
    return handleOf<OrixPipelineState>(state);
}

} // namespace

// The device handle is stored first because the limit, queue and cache steps build on it. The
// caches are made through weakDevice(), which needs the control block that weakSelf() supplies.
void OrixRenderingDevice::initializeWithHandle(const OrixOwnedHandle<orix_device>& handle)
{
    device = handle;
    // Limits are numbered from 1 but stored from 0: limit 1 lands in limitValues[0] and limit 5 in
    // limitValues[4]. The getters then answer without a driver call.
    for (std::uint32_t limit = 1; limit <= limitCount; ++limit)
        limitValues[limit - 1] = orixGetLimitValue(device.get(), limit);
    defaultCommandQueue = wrapCreated<OrixCommandQueue>(orixGetDefaultCommandQueue(device.get()));
    shaderSignatureCache = createShaderSignatureCache();
    vertexLayoutCache = createVertexLayoutCache();
    shaderCache = createShaderCache();
    pipelineStateCache = createPipelineStateCache();
    glyphAtlasCache = createGlyphAtlasCache();
}

// The explicit resets set the release order. Left to the language, the members would go in reverse
// order of declaration, with the glyph-atlas cache first and the device last. As it stands, this
// object's device handle is already empty while the queue and the caches are released.
OrixRenderingDevice::~OrixRenderingDevice()
{
    device.reset();
    defaultCommandQueue.reset();
    shaderSignatureCache.reset();
    vertexLayoutCache.reset();
    shaderCache.reset();
    pipelineStateCache.reset();
    glyphAtlasCache.reset();
}

// Shares the control block of weakSelf() but points at this object as a RenderingDevice, so
// holders see the interface type while the lifetime stays that of the whole object.
Core::WeakPointer<RenderingDevice> OrixRenderingDevice::weakDevice()
{
    return Core::WeakPointer<RenderingDevice>(weakSelf().controlBlock(), this);
}

RenderingDevice::Pointer<ShaderSignatureBuilder> OrixRenderingDevice::createShaderSignatureBuilder()
{
    return wrapCreated<OrixShaderSignatureBuilder>(orixCreateShaderSignatureBuilder(device.get()));
}

RenderingDevice::Pointer<Buffer> OrixRenderingDevice::createBuffer(
    const BufferDescription& description, const void* initialData)
{
    // A size of 4294967296 bytes gives no record and so no buffer; cut to 32 bits it would have
    // asked the driver for 0 bytes.
    const std::optional<orix_buffer_description> record = orixBufferDescription(description);
    if (!record)
        return {};
    return wrapCreated<OrixBuffer>(orixCreateBuffer(device.get(), &*record, initialData), description);
}

// A mip level count of 65536 or more does not fit the record's 16 bits and ends here with an empty
// pointer. The wrapper is given the full description, which still has the swizzle that the record
// leaves out.
RenderingDevice::Pointer<Texture> OrixRenderingDevice::createTexture(const TextureDescription& description)
{
    const std::optional<orix_texture_description> record = orixTextureDescription(description);
    if (!record)
        return {};
    return wrapCreated<OrixTexture>(orixCreateTexture(device.get(), &*record), description);
}

RenderingDevice::Pointer<Sampler> OrixRenderingDevice::createSampler(const SamplerDescription& description)
{
    const orix_sampler_description record = orixSamplerDescription(description);
    return wrapCreated<OrixSampler>(orixCreateSampler(device.get(), &record));
}

RenderingDevice::Pointer<PipelineState> OrixRenderingDevice::createComputePipelineState(
    const ComputePipelineDescription& description)
{
    return wrapCreated<OrixComputePipelineState>(buildComputePipelineState(device.get(), description));
}

RenderingDevice::Pointer<PipelineState> OrixRenderingDevice::createGraphicsPipelineState(
    const PipelineStateDescription& description)
{
    return wrapCreated<OrixGraphicsPipelineState>(buildGraphicsPipelineState(device.get(), description));
}

RenderingDevice::Pointer<VertexLayout> OrixRenderingDevice::createVertexLayout()
{
    return wrapCreated<OrixVertexLayout>(orixCreateVertexLayout(device.get()));
}

// Shared path of the two createTextureFromData overrides; srgb only selects which base-class
// method gets the pixels.
RenderingDevice::Pointer<Texture> OrixRenderingDevice::createTextureFromConvertedData(
    const Raster::TextureData& data, bool srgb)
{
    const std::uint32_t bytesPerPixel = Raster::PixelFormat(data.pixelFormat).bytesPerPixel();
    // Only pixels of 3 or 6 bytes need converting; others go on as they are. The base methods are
    // called by qualified name because a virtual call would come back to the overrides below and
    // recurse without end.
    if (bytesPerPixel != 3 && bytesPerPixel != 6)
        return srgb ? RenderingDevice::createSrgbTextureFromData(data) : RenderingDevice::createTextureFromData(data);
    // The shared pointer keeps the converted pixels alive until the base method has returned.
    const Core::SharedPointer<Raster::TextureData> converted = data.convertedForUpload();
    if (!converted)
        return {};
    return srgb ? RenderingDevice::createSrgbTextureFromData(*converted)
                : RenderingDevice::createTextureFromData(*converted);
}

RenderingDevice::Pointer<Texture> OrixRenderingDevice::createSrgbTextureFromData(const Raster::TextureData& data)
{
    return createTextureFromConvertedData(data, true);
}

RenderingDevice::Pointer<Texture> OrixRenderingDevice::createTextureFromData(const Raster::TextureData& data)
{
    return createTextureFromConvertedData(data, false);
}

RenderingDevice::Pointer<VertexBinding> OrixRenderingDevice::createVertexBinding(const Pointer<VertexLayout>& layout)
{
    if (!layout)
        return {};
    // The layout is needed twice: its handle goes to the driver and the pointer itself to the
    // wrapper.
    return wrapCreated<OrixVertexBinding>(
        orixCreateVertexBinding(device.get(), handleOf<OrixVertexLayout>(layout)), layout);
}

RenderingDevice::Pointer<CommandAllocator> OrixRenderingDevice::createCommandAllocator(
    CommandListType listType, const Pointer<CommandQueue>& queue)
{
    // The allocator is created for a particular queue, so without one there is nothing to ask the
    // driver for.
    if (!queue)
        return {};
    return wrapCreated<OrixCommandAllocator>(
        orixCreateCommandAllocator(device.get(), orixListType(listType), handleOf<OrixCommandQueue>(queue)));
}

RenderingDevice::Pointer<CommandList> OrixRenderingDevice::createCommandList(CommandListType listType,
    const Pointer<CommandAllocator>& allocator, const Pointer<PipelineState>& initialPipelineState)
{
    if (!allocator)
        return {};
    return wrapCreated<OrixCommandList>(orixCreateCommandList(device.get(), orixListType(listType),
        handleOf<OrixCommandAllocator>(allocator), pipelineHandleOf(initialPipelineState)));
}

RenderingDevice::Pointer<Shader> OrixRenderingDevice::createSpirVShader(const void* code, std::uint64_t byteLength)
{
    // The driver takes the length as a signed 32-bit number. 2147483647 bytes is the largest that
    // passes; one more would turn negative in the cast below.
    if (byteLength > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        return {};
    // The owning handle drops the shader again on each early return below, so a failed load leaves
    // nothing behind.
    const OrixOwnedHandle<orix_shader> shader = orixCreateShader(device.get(), ORIX_SHADER_TYPE_MULTI_STAGE);
    if (!shader)
        return {};
    // A module the driver refuses or cannot compile would only fail later, in a pipeline.
    if (orixSetShaderSource(shader.get(), ORIX_SHADER_LANGUAGE_SPIRV, static_cast<const char*>(code),
            std::int32_t(byteLength)) != ORIX_OK)
        return {};
    // The source has to be set before this step, since compiling works on what the shader already
    // holds.
    if (orixCompileShader(shader.get(), "") != ORIX_OK)
        return {};
    return wrapCreated<OrixShader>(shader);
}

// The stage takes a reference to the shader's handle, so the local shader wrapper may go away on
// return. An entry point without a module, or a module that gives no shader, yields an empty
// pointer.
RenderingDevice::Pointer<ShaderStageHandle> OrixRenderingDevice::createShaderStageForEntryPoint(
    const ShaderEntryPoint& entryPoint)
{
    if (entryPoint.module == nullptr)
        return {};
    const Core::SharedPointer<Shader> shader = createShaderForModule(*entryPoint.module);
    if (!shader)
        return {};
    return shader->createStageForEntryPoint(entryPoint);
}

RenderingDevice::Pointer<Framebuffer> OrixRenderingDevice::createFramebuffer(
    Math::Int2 extent, std::span<const Pointer<TextureView>> colorViews, const Pointer<TextureView>& depthStencilView)
{
    // A negative extent would become a huge unsigned one in the casts below: -1 would be passed as
    // 4294967295. The view count is checked because the driver takes it as 32 bits too.
    if (extent.x < 0 || extent.y < 0 || colorViews.size() > std::numeric_limits<std::uint32_t>::max())
        return {};
    // Each view with a reference of its own for the time of the call.
    Basl::Vector<OrixOwnedHandle<orix_texture_view>> views;
    views.reserveExactly(colorViews.size());
    for (const Pointer<TextureView>& view : colorViews)
        views.add(handleOf<OrixTextureView>(view));
    const OrixOwnedHandle<orix_texture_view> depthStencil = handleOf<OrixTextureView>(depthStencilView);
    // The driver reads the vector as a plain array of raw handles, so an owning handle must be
    // exactly as large as a raw one. With any extra member, the second and later views would be
    // read from the wrong place.
    static_assert(sizeof(OrixOwnedHandle<orix_texture_view>) == sizeof(orix_texture_view));
    return wrapCreated<OrixFramebuffer>(
        orixCreateFrameBuffer(device.get(), std::uint32_t(extent.x), std::uint32_t(extent.y),
            std::uint32_t(views.size()), reinterpret_cast<const orix_texture_view*>(views.data()), depthStencil));
}

// Builds two parallel lists from the colour attachments: the records are needed only for the
// driver call, while the formats move into the wrapper for later queries. Both keep the order of
// the attachments, so index 2 means the same attachment in each.
RenderingDevice::Pointer<RenderPass> OrixRenderingDevice::createRenderPass(
    std::span<const RenderPassAttachmentDescription> colorAttachments,
    const RenderPassDepthStencilDescription* depthStencil)
{
    if (colorAttachments.size() > std::numeric_limits<std::uint32_t>::max())
        return {};
    Basl::Vector<orix_renderpass_color_attachment_description> colors;
    Basl::Vector<std::uint32_t> formats;
    colors.reserveExactly(colorAttachments.size());
    formats.reserveExactly(colorAttachments.size());
    for (const RenderPassAttachmentDescription& attachment : colorAttachments) {
        colors.add(orixColorAttachmentDescription(attachment));
        formats.add(attachment.format);
    }
    // Declared outside the condition because the description below may point at it and must find
    // it alive during the create call.
    orix_renderpass_depth_stencil_description depth{};
    if (depthStencil != nullptr)
        depth = orixDepthStencilDescription(*depthStencil);
    // The description borrows the colour records and the depth record. A null depth pointer tells
    // the driver that there is no depth-stencil attachment, and the wrapper then stores format 0.
    const orix_renderpass_description description{
        std::uint32_t(colors.size()), 0, colors.data(), depthStencil != nullptr ? &depth : nullptr};
    return wrapCreated<OrixRenderPass>(orixCreateRenderPass(device.get(), &description), std::move(formats),
        depthStencil != nullptr ? depthStencil->format : 0u);
}

RenderingDevice::Pointer<Fence> OrixRenderingDevice::createFence()
{
    return wrapCreated<OrixFence>(orixCreateFence(device.get()));
}

RenderingDevice::Pointer<SwapChain> OrixRenderingDevice::createSwapChain(
    const SwapChainCreateInfo& createInfo, const Pointer<CommandQueue>& queue)
{
    if (!queue)
        return {};
    // The record keeps only a pointer to the name, so this local copy has to live until
    // orixCreateSwapChain returns.
    Basl::String windowSystemName = createInfo.windowSystemName;
    const orix_swap_chain_create_info record = orixSwapChainCreateInfo(
        createInfo, windowSystemName.asCString(), handleOf<OrixSwapChain>(createInfo.oldSwapChain).get());
    return wrapCreated<OrixSwapChain>(
        orixCreateSwapChain(device.get(), handleOf<OrixCommandQueue>(queue), &record), createInfo);
}

void OrixRenderingDevice::finishExecution()
{
    orixFinishDeviceExecution(device.get());
}

RenderingDevice::Pointer<StateTracker> OrixRenderingDevice::createStateTracker(
    CommandListType listType, const Pointer<CommandAllocator>& allocator)
{
    // The Driver:: prefix is needed here and in the cache methods below: the plain name would find
    // the member function, which hides the free one.
    return Driver::createStateTracker(*this, listType, allocator);
}

// Asks the driver at each call, unlike the limits, which are read once; any nonzero answer counts
// as true.
bool OrixRenderingDevice::hasTopLeftNdcOrigin() const
{
    return orixHasTopLeftNdcOrigin(device.get()) != 0;
}

bool OrixRenderingDevice::hasBottomLeftTextureCoordinates() const
{
    return orixHasBottomLeftTextureCoordinates(device.get()) != 0;
}

RenderingDevice::Pointer<ShaderSignatureCache> OrixRenderingDevice::createShaderSignatureCache()
{
    return Driver::createShaderSignatureCache(weakDevice());
}

RenderingDevice::Pointer<VertexLayoutCache> OrixRenderingDevice::createVertexLayoutCache()
{
    return Driver::createVertexLayoutCache(weakDevice());
}

RenderingDevice::Pointer<PipelineStateCache> OrixRenderingDevice::createPipelineStateCache()
{
    return Driver::createPipelineStateCache(weakDevice());
}

RenderingDevice::Pointer<ShaderCache> OrixRenderingDevice::createShaderCache()
{
    return Driver::createShaderCache(weakDevice());
}

// Makes a new cache at each call. The one that getGlyphAtlasCache() returns was made during
// initialization.
RenderingDevice::Pointer<GlyphAtlasCache> OrixRenderingDevice::createGlyphAtlasCache()
{
    return Core::makeSharedObject<GpuGlyphAtlasCache>(weakDevice());
}

// The factory gets a weak reference, so holding a factory does not keep the device alive.
RenderingDevice::Pointer<TextureImageFactory> OrixRenderingDevice::createTextureImageFactory()
{
    return Core::makeSharedObject<OrixTextureImageFactory>(weakDevice());
}

} // namespace Korvel::Graphics::Driver::Orix
