/*
 * Turns a stored view description into Direct3D 12 descriptor descriptions, worked out on each
 * call rather than at creation. create copies the description and holds the device strongly but
 * the texture only weakly. The three builders never touch the texture: they clear their output,
 * fill it from the stored description, and pick the plain, array or multisample dimension from the
 * layer and sample counts. Their output is complete only when they return ORIX_OK.
 */
#include "Direct3D12/ODXTextureView.hpp"

#include "CInterface/MakeObject.hpp"

#include <algorithm>

namespace OrixD3D12 {
namespace {

constexpr UINT cubeFaces = 6;

// A view names an array when it covers several layers or starts past the first; a layer count
// of 0 stands for one layer.
bool isArrayView(const orix_texture_view_description& view)
{
    // The plain view dimensions have no field for a first layer, so first_layer 3 with layer_count
    // 1 must still become an array view, of one layer.
    return view.layer_count > 1 || view.first_layer > 0;
}

// With first_layer 2 and layer_count 0 this gives 1, so the array view covers layer 2 alone.
UINT layerCountOf(const orix_texture_view_description& view)
{
    return std::max(view.layer_count, 1u);
}

} // namespace

orix::ref<orix::texture_view> ODXTextureView::create(const orix::ref<orix::device>& device,
    const orix::ref<orix::texture>& texture, const orix_texture_view_description& description)
{
    orix::ref<orix::texture_view> created = orix::makeObject<ODXTextureView>();
    // makeObject's result is held as the interface type, so the private fields are filled through
    // a pointer to the concrete class while created keeps the object alive.
    auto* view = created.as<ODXTextureView>();
    view->device = device;
    view->viewedTexture = orix::weak_ref<orix::texture>(texture);
    view->viewDescription = description;
    return created;
}

orix_texture ODXTextureView::getTexture()
{
    // The weak reference is locked into a temporary strong one, and the handle is taken out of
    // that temporary; the view itself still holds no strong reference afterwards.
    return texture().disownHandle();
}

} // namespace OrixD3D12

namespace OrixD3D12 {

orix_error ODXTextureView::shaderResourceDescription(D3D12_SHADER_RESOURCE_VIEW_DESC& description) const
{
    const orix_texture_view_description& view = viewDescription;
    description = {};
    // A plain cast with no table: the view's format numbers have to be those of DXGI_FORMAT.
    description.Format = static_cast<DXGI_FORMAT>(view.format);
    description.Shader4ComponentMapping = D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING;
    const UINT mostDetailedMip = view.first_mip_level;
    // A count of 0 would view no level at all: it stands for every level from the first.
    const UINT mipLevels = view.mip_level_count != 0 ? view.mip_level_count : ~0u;
    const auto minimumLod = static_cast<FLOAT>(view.first_mip_level);
    const bool array = isArrayView(view);
    switch (view.type) {
    // Format and component mapping are already written at this point, so a refused view type
    // leaves the output partly filled.
    case ORIX_TEXTURE_TYPE_BUFFER: return ORIX_UNIMPLEMENTED;
    case ORIX_TEXTURE_TYPE_1D:
        if (array) {
            description.ViewDimension = D3D12_SRV_DIMENSION_TEXTURE1DARRAY;
            description.Texture1DArray = {mostDetailedMip, mipLevels, view.first_layer, layerCountOf(view), minimumLod};
        } else {
            description.ViewDimension = D3D12_SRV_DIMENSION_TEXTURE1D;
            description.Texture1D = {mostDetailedMip, mipLevels, minimumLod};
        }
        return ORIX_OK;
    case ORIX_TEXTURE_TYPE_2D:
        if (array) {
            description.ViewDimension = D3D12_SRV_DIMENSION_TEXTURE2DARRAY;
            description.Texture2DArray = {
                mostDetailedMip, mipLevels, view.first_layer, layerCountOf(view), 0, minimumLod};
        } else {
            description.ViewDimension = D3D12_SRV_DIMENSION_TEXTURE2D;
            description.Texture2D = {mostDetailedMip, mipLevels, 0, minimumLod};
        }
        return ORIX_OK;
    case ORIX_TEXTURE_TYPE_CUBE:
        // Layers of a cube texture count cubes; its resource counts their faces.
        if (array) {
            description.ViewDimension = D3D12_SRV_DIMENSION_TEXTURECUBEARRAY;
            // Only the first face is scaled, since the count field is in cubes: first_layer 2 and
            // layer_count 3 give first face 12 and 3 cubes, which are faces 12 to 29.
            description.TextureCubeArray = {
                mostDetailedMip, mipLevels, view.first_layer * cubeFaces, layerCountOf(view), minimumLod};
        } else {
            description.ViewDimension = D3D12_SRV_DIMENSION_TEXTURECUBE;
            description.TextureCube = {mostDetailedMip, mipLevels, minimumLod};
        }
        return ORIX_OK;
    case ORIX_TEXTURE_TYPE_3D:
        // A 3D texture has no array layers, so first_layer and layer_count play no part here.
        description.ViewDimension = D3D12_SRV_DIMENSION_TEXTURE3D;
        description.Texture3D = {mostDetailedMip, mipLevels, minimumLod};
        return ORIX_OK;
    default: return ORIX_INVALID_PARAMETER;
    }
}

orix_error ODXTextureView::renderTargetDescription(D3D12_RENDER_TARGET_VIEW_DESC& description) const
{
    const orix_texture_view_description& view = viewDescription;
    description = {};
    description.Format = static_cast<DXGI_FORMAT>(view.format);
    const bool array = isArrayView(view);
    // Sample counts 0 and 1 both mean single-sampled. A multisampled texture has just one mip
    // level, so the multisample dimensions below have no mip field and first_mip_level is not
    // passed on.
    if (view.sample_count < 2) {
        if (array) {
            description.ViewDimension = D3D12_RTV_DIMENSION_TEXTURE2DARRAY;
            description.Texture2DArray = {view.first_mip_level, view.first_layer, layerCountOf(view), 0};
        } else {
            description.ViewDimension = D3D12_RTV_DIMENSION_TEXTURE2D;
            description.Texture2D = {view.first_mip_level, 0};
        }
    } else if (array) {
        description.ViewDimension = D3D12_RTV_DIMENSION_TEXTURE2DMSARRAY;
        description.Texture2DMSArray = {view.first_layer, layerCountOf(view)};
    } else {
        // This dimension has no settings of its own, so choosing it is enough.
        description.ViewDimension = D3D12_RTV_DIMENSION_TEXTURE2DMS;
    }
    return ORIX_OK;
}

// Makes the same choice as renderTargetDescription; the depth-stencil structures merely lack the
// plane slice that is 0 there.
orix_error ODXTextureView::depthStencilDescription(D3D12_DEPTH_STENCIL_VIEW_DESC& description) const
{
    const orix_texture_view_description& view = viewDescription;
    description = {};
    description.Format = static_cast<DXGI_FORMAT>(view.format);
    // Without a read-only flag the view permits writes to both depth and stencil.
    description.Flags = D3D12_DSV_FLAG_NONE;
    const bool array = isArrayView(view);
    if (view.sample_count < 2) {
        if (array) {
            description.ViewDimension = D3D12_DSV_DIMENSION_TEXTURE2DARRAY;
            description.Texture2DArray = {view.first_mip_level, view.first_layer, layerCountOf(view)};
        } else {
            description.ViewDimension = D3D12_DSV_DIMENSION_TEXTURE2D;
            description.Texture2D = {view.first_mip_level};
        }
    } else if (array) {
        description.ViewDimension = D3D12_DSV_DIMENSION_TEXTURE2DMSARRAY;
        description.Texture2DMSArray = {view.first_layer, layerCountOf(view)};
    } else {
        description.ViewDimension = D3D12_DSV_DIMENSION_TEXTURE2DMS;
    }
    return ORIX_OK;
}

} // namespace OrixD3D12
