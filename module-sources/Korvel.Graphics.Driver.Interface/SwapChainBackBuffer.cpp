/*
 * Prepares the create info for swap chains held in process memory and makes their buffers one at a
 * time. The adjusted info comes first, since its sizes go straight into the texture and the
 * framebuffer; each buffer then builds up from texture to view to framebuffer.
 */
#include "Korvel.Graphics.Driver.Interface/SwapChainBackBuffer.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/ResourceDescriptions.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

namespace Korvel::Graphics::Driver {

SwapChainCreateInfo backBufferCreateInfo(const SwapChainCreateInfo& createInfo)
{
    SwapChainCreateInfo info = createInfo;
    info.oldSwapChain.reset();
    // Each side is raised by itself, so 0 x 600 becomes 1 x 600.
    if (info.width == 0)
        info.width = 1;
    if (info.height == 0)
        info.height = 1;
    if (info.bufferCount == 0)
        info.bufferCount = 1;
    return info;
}

SwapChainBackBuffer createSwapChainBackBuffer(RenderingDevice& device, const SwapChainCreateInfo& info)
{
    TextureDescription description;
    description.type = TextureType::TwoDimensional;
    description.width = info.width;
    description.height = info.height;
    description.depth = 1;
    description.layers = 1;
    description.mipLevels = 1;
    description.format = info.colorFormat;
    description.usageModes = TextureUsage::ColorAttachment;
    description.mainUsageMode = TextureUsage::ColorAttachment;
    description.sampleCount = 1;

    SwapChainBackBuffer buffer;
    buffer.texture = device.createTexture(description);
    // Without a texture there is nothing to view, so view and framebuffer stay empty too.
    if (!buffer.texture)
        return buffer;
    buffer.view = buffer.texture->getOrCreateFullView();
    const Math::Int2 extent{static_cast<std::int32_t>(info.width), static_cast<std::int32_t>(info.height)};
    // The span covers the single colour view; the empty last argument leaves out a depth
    // attachment.
    buffer.framebuffer = device.createFramebuffer(extent, {&buffer.view, 1}, {});
    return buffer;
}

} // namespace Korvel::Graphics::Driver
