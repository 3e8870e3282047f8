/*
 * Repacks the colour component by component into the driver's record and sets it for the
 * attachment at that index.
 */
#include "Korvel.Graphics.Driver.Orix/OrixRenderPass.hpp"

namespace Korvel::Graphics::Driver::Orix {

void OrixRenderPass::setColorClearValue(std::uint32_t attachmentIndex, const Math::Color& color)
{
    const orix_color4f value{color.x, color.y, color.z, color.w};
    orixSetColorClearValueFrom(handle().get(), attachmentIndex, &value);
}

} // namespace Korvel::Graphics::Driver::Orix
