/*
 * Builds a DXGI swap chain for a window, an overlay or no window, and prepares one framebuffer per
 * back buffer so that presenting only has to step an index. create does all the work that can fail
 * and returns an empty ref on failure, dropping the partly built chain. After that, swapBuffers
 * presents and advances backBufferIndex, which getCurrentBackBuffer uses to pick from backBuffers.
 * Both vectors of access rely on backBuffers having the same order as the DXGI buffers.
 */
#include "Direct3D12/ODXSwapChain.hpp"

#include "CInterface/Handles.hpp"
#include "CInterface/MakeObject.hpp"
#include "Direct3D12/DepthStencilFormats.hpp"
#include "Direct3D12/ODXCommandQueue.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXFramebuffer.hpp"
#include "Direct3D12/ODXTexture.hpp"

#include <cstring>

namespace OrixD3D12 {
namespace {

// The chain's images are made in the UNORM forms; their sRGB views write the sRGB encoding.
DXGI_FORMAT chainFormatOf(orix_texture_format format)
{
    // Flip-model chains refuse sRGB back buffer formats, hence the two remapped cases. Other
    // values are cast unchanged, which relies on orix_texture_format sharing DXGI_FORMAT's
    // numbering.
    switch (format) {
    case ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM_SRGB: return DXGI_FORMAT_R8G8B8A8_UNORM;
    case ORIX_TEXTURE_FORMAT_B8G8R8A8_UNORM_SRGB: return DXGI_FORMAT_B8G8R8A8_UNORM;
    default: return static_cast<DXGI_FORMAT>(format);
    }
}

// The windows this platform shows are Xlib windows; any other names a window of another system.
bool isXlib(const char* windowSystemName)
{
    return windowSystemName != nullptr && std::strcmp(windowSystemName, "xlib") == 0;
}

// Describes a one-layer, one-mip, single-sample 2D texture for both the depth texture and the back
// buffers. main_usage stays zero here, so callers set it themselves.
orix_texture_description singleTexture(
    orix_texture_format format, uint32_t width, uint32_t height, orix_texture_usage_mask usage)
{
    orix_texture_description description{};
    description.type = ORIX_TEXTURE_TYPE_2D;
    description.width = width;
    description.height = height;
    description.depth = 1;
    description.layers = 1;
    description.mip_levels = 1;
    description.format = format;
    description.usage = usage;
    description.heap_type = ORIX_HEAP_TYPE_DEVICE_LOCAL;
    description.sample_count = 1;
    return description;
}

} // namespace

orix::ref<orix::swap_chain> ODXSwapChain::create(const orix::ref<orix::device>& device,
    const orix::ref<orix::command_queue>& queue, const orix_swap_chain_create_info& createInfo)
{
    // Flip-model chains flip between at least two images.
    if (createInfo.buffer_count < 2 || createInfo.width == 0 || createInfo.height == 0)
        return {};
    // A queue passed in wins; otherwise the device's default queue is adopted, and the chain
    // cannot be made without either.
    orix::ref<orix::command_queue> presentingQueue = queue;
    if (!presentingQueue)
        presentingQueue = orix::adoptHandle(deviceOf(device)->getDefaultCommandQueue());
    if (!presentingQueue)
        return {};

    orix::ref<orix::swap_chain> created = orix::makeObject<ODXSwapChain>();
    auto* chain = created.as<ODXSwapChain>();
    chain->device = device;
    chain->width = createInfo.width;
    chain->height = createInfo.height;
    chain->bufferCount = createInfo.buffer_count;
    constexpr uint32_t overlayFlag = 0x1;
    // The overlay may come back empty, in which case the choice below goes on to the ordinary
    // window.
    if (createInfo.flags & overlayFlag)
        chain->overlay = OrixCommon::createOverlaySwapChainWindow(createInfo);
    // A replaced chain hands its window over to its successor, which then presents into it.
    const auto* previous = createInfo.old_swap_chain != nullptr
                               ? static_cast<const ODXSwapChain*>(orix::objectOf(createInfo.old_swap_chain))
                               : nullptr;
    // An overlay is a window of the in-process Win32 table, which nothing shows: the chain
    // presents without a window then.
    if (chain->overlay)
        chain->window = {};
    else if (createInfo.window != nullptr && isXlib(createInfo.window_system_name))
        chain->window = {
            createInfo.display, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(createInfo.window))};
    else if (previous != nullptr && !previous->overlay)
        chain->window = previous->window;
    // An overlay comes first, then an Xlib window from the create info, then the replaced chain's
    // window. With none of them the window stays zero and the chain has no output window.
    const bool windowed = chain->window.xlibWindow != 0;

    DXGI_SWAP_CHAIN_DESC description{};
    description.BufferDesc = {createInfo.width, createInfo.height, {60, 1}, chainFormatOf(createInfo.color_format),
        DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED, DXGI_MODE_SCALING_UNSPECIFIED};
    // Flip-model back buffers must be single-sampled.
    description.SampleDesc = {1, 0};
    description.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
    description.BufferCount = createInfo.buffer_count;
    // The address is that of the chain's member, not of a local, so it remains valid for as long
    // as the chain object lives.
    description.OutputWindow = windowed ? &chain->window : nullptr;
    description.Windowed = TRUE;
    description.SwapEffect = DXGI_SWAP_EFFECT_FLIP_DISCARD;

    ComPointer<IDXGIFactory4> factory;
    if (FAILED(CreateDXGIFactory1(IID_PPV_ARGS(factory.put()))))
        return {};
    // The factory returns the base interface; IDXGISwapChain3 is queried from it because
    // GetCurrentBackBufferIndex is declared there. In Direct3D 12 the chain is created on a
    // command queue rather than on the device.
    ComPointer<IDXGISwapChain> plainChain;
    if (FAILED(factory->CreateSwapChain(
            presentingQueue.as<ODXCommandQueue>()->d3dQueue(), &description, plainChain.put())) ||
        FAILED(plainChain.as(chain->swapChain)))
        return {};
    chain->backBufferIndex = chain->swapChain->GetCurrentBackBufferIndex();

    orix::ref<orix::texture> depthTexture;
    orix::ref<orix::texture_view> depthView;
    const orix_texture_format depthFormat = createInfo.depth_stencil_format;
    // Without a depth or stencil format depthView stays empty. A combined format sets both usage
    // bits, a depth-only one just the depth bit.
    if (formatHasDepth(depthFormat) || formatHasStencil(depthFormat)) {
        const orix_texture_usage_mask usage =
            (formatHasDepth(depthFormat) ? ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT : 0) |
            (formatHasStencil(depthFormat) ? ORIX_TEXTURE_USAGE_STENCIL_ATTACHMENT : 0);
        orix_texture_description depth = singleTexture(depthFormat, createInfo.width, createInfo.height, usage);
        depth.main_usage = usage;
        depthTexture = ODXTexture::create(device, depth);
        if (!depthTexture)
            return {};
        depthView = depthTexture.as<ODXTexture>()->fullView();
    }
    // Buffers are wrapped in ascending order so that backBuffers[i] is DXGI buffer i.
    for (uint32_t i = 0; i < createInfo.buffer_count; ++i) {
        ComPointer<ID3D12Resource> buffer;
        if (FAILED(chain->swapChain->GetBuffer(i, IID_PPV_ARGS(buffer.put()))))
            return {};
        // The description keeps the requested color format even where the resource has the UNORM
        // form, and the full view takes its format from here. That is how an sRGB request reaches
        // the view.
        orix_texture_description color = singleTexture(
            createInfo.color_format, createInfo.width, createInfo.height, ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT);
        color.main_usage = ORIX_TEXTURE_USAGE_PRESENT;
        orix::ref<orix::texture> texture = ODXTexture::adopt(device, color, std::move(buffer));
        // The handle is only borrowed from a temporary ref; the texture's cached view keeps it
        // valid for the framebuffer call.
        const orix_texture_view view = texture.as<ODXTexture>()->fullView().borrowHandle();
        orix::ref<orix::framebuffer> framebuffer =
            ODXFramebuffer::create(device, createInfo.width, createInfo.height, 1, &view, depthView, true);
        if (!framebuffer)
            return {};
        chain->backBuffers.push_back(std::move(framebuffer));
    }
    return created;
}

orix_error ODXSwapChain::swapBuffers()
{
    // A sync interval of 1 ties presentation to the vertical blank. The index moves only after a
    // successful present, so a failure leaves the current back buffer as it was.
    if (FAILED(swapChain->Present(1, 0)))
        return ORIX_ERROR;
    // With three buffers the index runs 0, 1, 2, 0. create refuses fewer than two, so the divisor
    // is never zero.
    backBufferIndex = (backBufferIndex + 1) % bufferCount;
    return ORIX_OK;
}

orix_framebuffer ODXSwapChain::getCurrentBackBuffer()
{
    // Copies the ref and gives up the copy's handle, so the caller receives a reference of its own
    // while backBuffers keeps its entry.
    return orix::ref<orix::framebuffer>(backBuffers[backBufferIndex]).disownHandle();
}

uint32_t ODXSwapChain::getCurrentBackBufferIndex()
{
    return backBufferIndex;
}

uint32_t ODXSwapChain::getFramebufferCount()
{
    return static_cast<uint32_t>(backBuffers.size());
}

orix_error ODXSwapChain::setOverlayPosition(int32_t x, int32_t y)
{
    // Without an overlay there is nothing to move, and the call still succeeds.
    return overlay ? overlay->setPosition(x, y) : ORIX_OK;
}

} // namespace OrixD3D12
