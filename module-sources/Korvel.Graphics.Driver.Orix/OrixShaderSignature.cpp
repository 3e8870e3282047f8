/*
 * Creates a resource binding for one bank from this signature's handle; the bank index goes to the
 * driver unchecked by this method.
 */
#include "Korvel.Graphics.Driver.Orix/OrixShaderSignature.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixShaderResourceBinding.hpp"

namespace Korvel::Graphics::Driver::Orix {

Core::SharedPointer<ShaderResourceBinding> OrixShaderSignature::createShaderResourceBinding(std::uint32_t bankIndex)
{
    return wrapCreated<OrixShaderResourceBinding>(orixCreateShaderResourceBinding(handle().get(), bankIndex));
}

} // namespace Korvel::Graphics::Driver::Orix
