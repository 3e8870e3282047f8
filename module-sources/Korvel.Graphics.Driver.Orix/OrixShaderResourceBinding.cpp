/*
 * Forwards resource bindings to one driver binding object, after checking that there is a resource
 * and that its range can be expressed in the C interface. A call that fails a check returns
 * silently and changes nothing in the driver, so earlier bindings stay in force. The methods keep
 * no state of their own beyond the handle.
 */
#include "Korvel.Graphics.Driver.Orix/OrixShaderResourceBinding.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixBuffer.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixNarrowing.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixSampler.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixTextureView.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

// The C interface numbers locations as signed 32-bit values.
std::int32_t locationOf(ShaderResourceBinding::Location location)
{
    return static_cast<std::int32_t>(location);
}

} // namespace

void OrixShaderResourceBinding::bindUniformBuffer(Location location, const Core::SharedPointer<Buffer>& buffer)
{
    if (buffer)
        orixBindUniformBuffer(handle().get(), locationOf(location), handleOf<OrixBuffer>(buffer));
}

void OrixShaderResourceBinding::bindUniformBufferRange(
    Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint64_t size)
{
    // Offset and size are checked together before either is cut to 32 bits. An offset of
    // 4294967296 would otherwise become 0 and bind the start of the buffer.
    if (buffer && allFit32(offset, size))
        orixBindUniformBufferRange(handle().get(), locationOf(location), handleOf<OrixBuffer>(buffer),
            std::uint32_t(offset), std::uint32_t(size));
}

void OrixShaderResourceBinding::bindStorageBuffer(Location location, const Core::SharedPointer<Buffer>& buffer)
{
    if (buffer)
        orixBindStorageBuffer(handle().get(), locationOf(location), handleOf<OrixBuffer>(buffer));
}

void OrixShaderResourceBinding::bindStorageBufferRange(
    Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint64_t size)
{
    // Same rule as for uniform ranges: if either number needs more than 32 bits, the whole call is
    // dropped, not just that number.
    if (buffer && allFit32(offset, size))
        orixBindStorageBufferRange(handle().get(), locationOf(location), handleOf<OrixBuffer>(buffer),
            std::uint32_t(offset), std::uint32_t(size));
}

void OrixShaderResourceBinding::bindSampledTextureView(Location location, const Core::SharedPointer<TextureView>& view)
{
    if (view)
        orixBindSampledTextureView(handle().get(), locationOf(location), handleOf<OrixTextureView>(view));
}

void OrixShaderResourceBinding::bindStorageImageView(Location location, const Core::SharedPointer<TextureView>& view)
{
    // Storage images and sampled textures both arrive as texture views; only the driver function
    // called tells the two uses apart.
    if (view)
        orixBindStorageImageView(handle().get(), locationOf(location), handleOf<OrixTextureView>(view));
}

void OrixShaderResourceBinding::bindSampler(Location location, const Core::SharedPointer<Sampler>& sampler)
{
    if (sampler)
        orixBindSampler(handle().get(), locationOf(location), handleOf<OrixSampler>(sampler));
}

} // namespace Korvel::Graphics::Driver::Orix
