/*
 * Forwards whole-level reads, uploads and view creation to the Orix C interface through the
 * texture's handle. Callers give pitches in 64 bits while the C calls take 32, so both transfers
 * check the range first and drop a call that does not fit, without reporting it.
 */
#include "Korvel.Graphics.Driver.Orix/OrixTexture.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixNarrowing.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixRecordConversion.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixTextureView.hpp"

namespace Korvel::Graphics::Driver::Orix {

void OrixTexture::readTextureData(
    std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch, void* destination)
{
    if (allFit32(pitch, slicePitch))
        orixReadTextureData(handle().get(), level, layer, std::uint32_t(pitch), std::uint32_t(slicePitch), destination);
}

void OrixTexture::uploadTextureData(
    std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch, const void* data)
{
    if (allFit32(pitch, slicePitch))
        orixUploadTextureData(handle().get(), level, layer, std::uint32_t(pitch), std::uint32_t(slicePitch), data);
}

// Starts from the general full view of the stored description and then sets the layer count
// itself: 6 layers stay 6, while 1 becomes 0.
TextureViewDescription OrixTexture::getFullViewDescription() const
{
    TextureViewDescription view = fullViewDescription(description);
    // The C interface takes 0 for a single layer.
    view.layerCount = description.layers > 1 ? description.layers : 0;
    return view;
}

Core::SharedPointer<TextureView> OrixTexture::createView(const TextureViewDescription& viewDescription)
{
    const orix_texture_view_description record = orixTextureViewDescription(viewDescription);
    return wrapCreated<OrixTextureView>(orixCreateTextureView(handle().get(), &record));
}

} // namespace Korvel::Graphics::Driver::Orix
