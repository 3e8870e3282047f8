/*
 * Builds the descriptors through which a render pass writes to a set of colour views and an
 * optional depth-stencil view. create works out which depth and stencil parts there are, makes the
 * heaps, sizes the slots and only then attaches the views one by one. Attaching writes a
 * descriptor for the view's texture and keeps references to both, because a D3D12 descriptor does
 * not keep its resource alive.
 */
#include "Direct3D12/ODXFramebuffer.hpp"

#include "CInterface/Handles.hpp"
#include "CInterface/MakeObject.hpp"
#include "Direct3D12/DepthStencilFormats.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXTexture.hpp"
#include "Direct3D12/ODXTextureView.hpp"

namespace OrixD3D12 {

orix::ref<orix::framebuffer> ODXFramebuffer::create(const orix::ref<orix::device>& device, uint32_t width,
    uint32_t height, uint32_t colorCount, const orix_texture_view* colorViews,
    const orix::ref<orix::texture_view>& depthStencilView, bool ofSwapChain)
{
    if (colorCount > 0 && colorViews == nullptr)
        return {};
    ID3D12Device* d3dDevice = deviceOf(device)->d3dDevice();
    orix::ref<orix::framebuffer> created = orix::makeObject<ODXFramebuffer>();
    auto* framebuffer = created.as<ODXFramebuffer>();
    framebuffer->device = device;
    framebuffer->width = width;
    framebuffer->height = height;
    framebuffer->ofSwapChain = ofSwapChain;
    if (depthStencilView) {
        // The view is bound as a depth-stencil target whatever its aspect says, so one that names
        // neither attachment aspect (a full view of a texture mainly sampled) is cleared for all
        // its format holds; otherwise its depth would keep what earlier passes wrote.
        const orix_texture_view_description& view = depthStencilView.as<ODXTextureView>()->description();
        const orix_texture_usage_mask named =
            view.aspect & (ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT | ORIX_TEXTURE_USAGE_STENCIL_ATTACHMENT);
        // A view that names only depth gives withDepth and no withStencil, even if its format has
        // stencil bits. One that names neither takes both answers from the format.
        framebuffer->withDepth = named ? (named & ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT) : formatHasDepth(view.format);
        framebuffer->withStencil =
            named ? (named & ORIX_TEXTURE_USAGE_STENCIL_ATTACHMENT) : formatHasStencil(view.format);
    }
    // A depth-only framebuffer (a shadow pass) has no render-target heap.
    if (colorCount > 0) {
        const D3D12_DESCRIPTOR_HEAP_DESC rtv{
            D3D12_DESCRIPTOR_HEAP_TYPE_RTV, colorCount, D3D12_DESCRIPTOR_HEAP_FLAG_NONE, 0};
        if (FAILED(d3dDevice->CreateDescriptorHeap(&rtv, IID_PPV_ARGS(framebuffer->rtvHeap.put()))))
            return {};
    }
    if (depthStencilView) {
        const D3D12_DESCRIPTOR_HEAP_DESC dsv{D3D12_DESCRIPTOR_HEAP_TYPE_DSV, 1, D3D12_DESCRIPTOR_HEAP_FLAG_NONE, 0};
        if (FAILED(d3dDevice->CreateDescriptorHeap(&dsv, IID_PPV_ARGS(framebuffer->dsvHeap.put()))))
            return {};
    }
    // The slots and descriptor handles must be in place before attachColor runs, which checks its
    // index against colorTextures and writes through colorDescriptors.
    framebuffer->colorViews.resize(colorCount);
    framebuffer->colorTextures.resize(colorCount);
    framebuffer->rtvDescriptorSize = d3dDevice->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_RTV);
    if (colorCount > 0) {
        const D3D12_CPU_DESCRIPTOR_HANDLE start = framebuffer->rtvHeap->GetCPUDescriptorHandleForHeapStart();
        // Descriptors lie one increment apart: with a start of 1000 and an increment of 32, index
        // 2 is at 1064. The increment depends on the device, so it has to be queried.
        for (uint32_t i = 0; i < colorCount; ++i)
            framebuffer->colorDescriptors.push_back({start.ptr + SIZE_T{i} * framebuffer->rtvDescriptorSize});
    }
    // A view that cannot be attached leaves its descriptor unwritten; beginning a pass refuses it.
    for (uint32_t i = 0; i < colorCount; ++i)
        if (colorViews[i] != nullptr)
            framebuffer->attachColor(i, orix::borrowed_ref<orix::texture_view>(colorViews[i]));
    if (depthStencilView)
        framebuffer->attachDepthStencil(depthStencilView);
    return created;
}

D3D12_CPU_DESCRIPTOR_HANDLE ODXFramebuffer::depthStencilHandle() const
{
    // Without a depth-stencil view there is no heap, and the zero handle stands for that.
    return dsvHeap ? dsvHeap->GetCPUDescriptorHandleForHeapStart() : D3D12_CPU_DESCRIPTOR_HANDLE{};
}

orix_error ODXFramebuffer::attachColor(uint32_t index, const orix::ref<orix::texture_view>& view)
{
    if (!view)
        return ORIX_NULL_POINTER;
    auto* odxView = view.as<ODXTextureView>();
    orix::ref<orix::texture> texture = odxView->texture();
    if (!texture)
        return ORIX_NULL_POINTER;
    if (index >= colorTextures.size())
        return ORIX_OUT_OF_BOUNDS;
    D3D12_RENDER_TARGET_VIEW_DESC description{};
    // The view decides whether it can be a render target. A refusal returns before anything is
    // changed, so the slot keeps its earlier view and texture.
    if (const orix_error result = odxView->renderTargetDescription(description); result != ORIX_OK)
        return result;
    deviceOf(device)->d3dDevice()->CreateRenderTargetView(
        texture.as<ODXTexture>()->resource(), &description, colorDescriptors[index]);
    colorViews[index] = view;
    colorTextures[index] = std::move(texture);
    return ORIX_OK;
}

// Expects a view and an existing depth-stencil heap, both of which create has checked. The heap
// has a single descriptor, so attaching again would replace it.
orix_error ODXFramebuffer::attachDepthStencil(const orix::ref<orix::texture_view>& view)
{
    auto* odxView = view.as<ODXTextureView>();
    orix::ref<orix::texture> texture = odxView->texture();
    if (!texture)
        return ORIX_NULL_POINTER;
    D3D12_DEPTH_STENCIL_VIEW_DESC description{};
    if (const orix_error result = odxView->depthStencilDescription(description); result != ORIX_OK)
        return result;
    deviceOf(device)->d3dDevice()->CreateDepthStencilView(
        texture.as<ODXTexture>()->resource(), &description, depthStencilHandle());
    // Stored only once the descriptor is written, so an empty depthView after create means that
    // the view was refused or none was given.
    depthView = view;
    depthTexture = std::move(texture);
    return ORIX_OK;
}

} // namespace OrixD3D12
