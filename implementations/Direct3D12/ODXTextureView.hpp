// A view of a texture: a description that becomes a shader-resource, render-target or
// depth-stencil descriptor when it is bound. It keeps its texture only weakly.
#pragma once

#include "CInterface/WeakRef.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

namespace OrixD3D12 {

class ODXTextureView final : public orix::texture_view {
public:
    static orix::ref<orix::texture_view> create(const orix::ref<orix::device>& device,
        const orix::ref<orix::texture>& texture, const orix_texture_view_description& description);

    orix_texture getTexture() override;

    // Empty once the texture is gone.
    orix::ref<orix::texture> texture() const { return viewedTexture.lock(); }
    const orix_texture_view_description& description() const { return viewDescription; }

    // The descriptors of the view's subresources: -7 for a buffer view, -4 for an unknown view type.
    orix_error shaderResourceDescription(D3D12_SHADER_RESOURCE_VIEW_DESC& description) const;
    // One mip level of the view's layers.
    orix_error renderTargetDescription(D3D12_RENDER_TARGET_VIEW_DESC& description) const;
    orix_error depthStencilDescription(D3D12_DEPTH_STENCIL_VIEW_DESC& description) const;

private:
    orix::ref<orix::device> device;
    orix::weak_ref<orix::texture> viewedTexture;
    orix_texture_view_description viewDescription{};
};

} // namespace OrixD3D12
