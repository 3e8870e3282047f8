/*
 * Builds a swap chain out of ordinary committed textures and steps through them. The create
 * function checks the description, makes the back buffers and, for a window that can be shown to,
 * a presenter. Present gives the current buffer to that presenter and then moves the index on,
 * while GetBuffer hands out buffers by fixed position. The presenter may be absent, and the index
 * advances either way.
 */
#include "SwapChain.hpp"

#include "CommandQueue.hpp"
#include "Device.hpp"
#include "Resource.hpp"

namespace D3D12OnVulkan {
namespace {

constexpr UINT largestBufferCount = 16;

// The formats back buffers may have; the first two also take views of their sRGB form.
VkFormat srgbFormOf(DXGI_FORMAT format, bool& offered)
{
    offered = true;
    switch (format) {
    case DXGI_FORMAT_R8G8B8A8_UNORM: return VK_FORMAT_R8G8B8A8_SRGB;
    case DXGI_FORMAT_B8G8R8A8_UNORM: return VK_FORMAT_B8G8R8A8_SRGB;
    case DXGI_FORMAT_R10G10B10A2_UNORM:
    case DXGI_FORMAT_R16G16B16A16_FLOAT: return VK_FORMAT_UNDEFINED;
    default: offered = false; return VK_FORMAT_UNDEFINED;
    }
}

} // namespace

SwapChain::SwapChain(CommandQueue& queue) : queue_(&queue)
{
}

SwapChain::~SwapChain()
{
    // Goes first, while the queue and the back buffers are still held.
    presenter_.reset();
}

HRESULT SwapChain::create(CommandQueue& queue, const DXGI_SWAP_CHAIN_DESC& desc, ComPointer<SwapChain>& swapChain)
{
    Device& device = queue.device();
    bool offered = false;
    VkFormat srgb = srgbFormOf(desc.BufferDesc.Format, offered);
    // Zero sizes are refused too, not taken from the window. At least two buffers are required, so
    // the modulo in Present has a nonzero divisor.
    if (!offered || desc.BufferCount < 2 || desc.BufferCount > largestBufferCount || desc.SampleDesc.Count != 1 ||
        (desc.SwapEffect != DXGI_SWAP_EFFECT_FLIP_DISCARD && desc.SwapEffect != DXGI_SWAP_EFFECT_FLIP_SEQUENTIAL) ||
        !(desc.BufferUsage & DXGI_USAGE_RENDER_TARGET_OUTPUT) || desc.BufferDesc.Width == 0 ||
        desc.BufferDesc.Height == 0) {
        device.reportUsageError("CreateSwapChain: the description asks for what swap chains do not offer.");
        return DXGI_ERROR_INVALID_CALL;
    }
    // Until the last step only this pointer holds the new object, so a failing buffer drops it
    // with the buffers already made and leaves swapChain as it was.
    ComPointer<SwapChain> created = ComPointer<SwapChain>::adopt(new SwapChain(queue));
    D3D12_HEAP_PROPERTIES heap{
        D3D12_HEAP_TYPE_DEFAULT, D3D12_CPU_PAGE_PROPERTY_UNKNOWN, D3D12_MEMORY_POOL_UNKNOWN, 1, 1};
    D3D12_RESOURCE_DESC bufferDesc{D3D12_RESOURCE_DIMENSION_TEXTURE2D, 0, desc.BufferDesc.Width, desc.BufferDesc.Height,
        1, 1, desc.BufferDesc.Format, {1, 0}, D3D12_TEXTURE_LAYOUT_UNKNOWN, D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET};
    for (UINT i = 0; i < desc.BufferCount; ++i) {
        ComPointer<Resource> buffer;
        HRESULT result = Resource::createCommitted(
            device, heap, D3D12_HEAP_FLAG_NONE, bufferDesc, D3D12_RESOURCE_STATE_PRESENT, buffer, srgb);
        if (FAILED(result))
            return result;
        created->buffers_.push_back(std::move(buffer));
    }
    // A window without a usable surface is reported but does not fail the call; presenter_ just
    // stays null.
    if (desc.OutputWindow) {
        std::shared_ptr<WindowSurface> surface = WindowSurface::of(device.vulkan(), *desc.OutputWindow);
        if (surface)
            created->presenter_ = std::make_unique<WindowPresenter>(queue, std::move(surface));
        else
            device.reportUsageError("CreateSwapChain: the window cannot be presented to; the swap chain shows "
                                    "nothing.");
    }
    swapChain = std::move(created);
    return S_OK;
}

HRESULT SwapChain::Present(UINT syncInterval, UINT)
{
    if (syncInterval > 4)
        return DXGI_ERROR_INVALID_CALL;
    if (presenter_)
        presenter_->present(*buffers_[current_], syncInterval > 0);
    // With three buffers the index runs 0, 1, 2, 0. A refused interval returns earlier and leaves
    // it alone.
    current_ = (current_ + 1) % static_cast<UINT>(buffers_.size());
    return S_OK;
}

HRESULT SwapChain::GetBuffer(UINT buffer, REFIID riid, void** surface)
{
    if (!surface)
        return E_POINTER;
    *surface = nullptr;
    if (buffer >= buffers_.size())
        return DXGI_ERROR_INVALID_CALL;
    return buffers_[buffer]->QueryInterface(riid, surface);
}

} // namespace D3D12OnVulkan
