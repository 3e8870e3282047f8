/*
 * Makes zero-filled images: create works out a padded row pitch and hands it to createWithPitch,
 * which checks the sizes and allocates. A refusal comes back from createWithPitch as an empty
 * pointer, which create turns into a raised assertion.
 */
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

#include <algorithm>
#include <limits>

namespace Korvel::Graphics::Raster {

Core::SharedPointer<Form> Form::create(Math::Int2 extent, std::uint32_t pixelFormat)
{
    const std::uint64_t bytesPerPixel = PixelFormat(pixelFormat).bytesPerPixel();
    if (bytesPerPixel == 0)
        Core::raiseAssertionFailure(
            "Assertion thePixelFormat bytesPerPixel ~= 0 FAILED in Korvel.Graphics.Core.Raster\\Raster\\Form:29:22");
    const std::uint64_t width = std::uint64_t(std::max(extent.x, 0));
    // Rounds the row up to a multiple of 4: five pixels of 3 bytes take 15, plus 3 is 18, masked
    // to 16.
    auto form = createWithPitch(extent, pixelFormat, (bytesPerPixel * width + 3) & ~std::uint64_t(3));
    if (!form)
        Core::raiseAssertionFailure(
            "Assertion pitch * height < 4294967296 FAILED in Korvel.Graphics.Core.Raster\\Raster\\Form:29:22");
    return form;
}

Core::SharedPointer<Form> Form::createWithPitch(Math::Int2 extent, std::uint32_t pixelFormat, std::uint64_t pitch)
{
    constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
    // Checked before the multiply below, so a 32-bit pitch times the height cannot overflow 64
    // bits.
    if (pitch > limit)
        return {};
    const std::uint64_t size = pitch * std::uint64_t(std::max(extent.y, 0));
    if (size > limit)
        return {};
    auto form = Core::makeSharedObject<Form>();
    form->extent = extent;
    form->pixelFormat = pixelFormat;
    form->pitch = std::uint32_t(pitch);
    form->pixels = ByteBlock::zeroed(size);
    if (!form->pixels.holds(size))
        return {};
    return form;
}

} // namespace Korvel::Graphics::Raster
