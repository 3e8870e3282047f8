#include "Direct3D12/ODXTextureView.hpp"

#include "CInterface/MakeObject.hpp"

namespace OrixD3D12 {

orix::ref<orix::texture_view> ODXTextureView::create(const orix::ref<orix::device>& device,
    const orix::ref<orix::texture>& texture, const orix_texture_view_description& description)
{
    orix::ref<orix::texture_view> created = orix::makeObject<ODXTextureView>();
    auto* view = created.as<ODXTextureView>();
    view->device = device;
    view->viewedTexture = orix::weak_ref<orix::texture>(texture);
    view->viewDescription = description;
    return created;
}

orix_texture ODXTextureView::getTexture()
{
    return texture().disownHandle();
}

} // namespace OrixD3D12
