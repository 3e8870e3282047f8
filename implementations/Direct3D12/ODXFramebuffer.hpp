// A framebuffer: render-target and depth-stencil descriptors for a set of texture views, which it
// keeps alive with their textures.
#pragma once

#include "CInterface/Ref.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vector>

namespace OrixD3D12 {

class ODXFramebuffer final : public orix::framebuffer {
public:
    // Empty when a descriptor heap cannot be made, or for a colour count without its views.
    static orix::ref<orix::framebuffer> create(const orix::ref<orix::device>& device, uint32_t width, uint32_t height,
        uint32_t colorCount, const orix_texture_view* colorViews, const orix::ref<orix::texture_view>& depthStencilView,
        bool ofSwapChain = false);

    uint32_t colorCount() const { return static_cast<uint32_t>(colorTextures.size()); }
    // Empty where the view could not be attached.
    const orix::ref<orix::texture>& colorTexture(size_t index) const { return colorTextures[index]; }
    D3D12_CPU_DESCRIPTOR_HANDLE colorHandle(size_t index) const { return colorDescriptors[index]; }
    const std::vector<D3D12_CPU_DESCRIPTOR_HANDLE>& colorHandles() const { return colorDescriptors; }
    // Empty without a depth-stencil attachment.
    const orix::ref<orix::texture>& depthStencilTexture() const { return depthTexture; }
    D3D12_CPU_DESCRIPTOR_HANDLE depthStencilHandle() const;
    bool hasDepth() const { return withDepth; }
    bool hasStencil() const { return withStencil; }

private:
    orix_error attachColor(uint32_t index, const orix::ref<orix::texture_view>& view);
    orix_error attachDepthStencil(const orix::ref<orix::texture_view>& view);

    orix::ref<orix::device> device;
    uint32_t width = 0;
    uint32_t height = 0;
    bool withDepth = false;
    bool withStencil = false;
    uint32_t rtvDescriptorSize = 0;
    ComPointer<ID3D12DescriptorHeap> rtvHeap;
    ComPointer<ID3D12DescriptorHeap> dsvHeap;
    std::vector<D3D12_CPU_DESCRIPTOR_HANDLE> colorDescriptors;
    std::vector<orix::ref<orix::texture_view>> colorViews;
    std::vector<orix::ref<orix::texture>> colorTextures;
    orix::ref<orix::texture_view> depthView;
    orix::ref<orix::texture> depthTexture;
    bool ofSwapChain = false;
};

} // namespace OrixD3D12
