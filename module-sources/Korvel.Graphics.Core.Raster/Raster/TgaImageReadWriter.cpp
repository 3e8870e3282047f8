/*
 * Writes a form as an 18-byte header followed by its pixel rows. writeFormToStream first asks
 * canWriteForm, because header narrows the extent and pixel size without checking them. Pixels
 * then go out in one block when the form's memory already matches the file, and otherwise row by
 * row through a scratch buffer that drops row padding and exchanges red and blue.
 */
#include "Korvel.Graphics.Core.Raster/Raster/TgaImageReadWriter.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Stream.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Graphics::Raster {
namespace {

// TGA stores colour as blue, green, red (and alpha); these forms hold red first.
bool isRedFirst(std::uint32_t format)
{
    // Any format not listed is written with its bytes in the order they have in memory.
    switch (format) {
    case PixelFormat::R8G8B8A8_TYPELESS:
    case PixelFormat::R8G8B8A8_UNORM:
    case PixelFormat::R8G8B8A8_UNORM_SRGB:
    case PixelFormat::R8G8B8_UNORM:
    case PixelFormat::R8G8B8_UNORM_SRGB: return true;
    default: return false;
    }
}

} // namespace

bool TgaImageReadWriter::supportsExtension(const char* bytes, std::uint64_t length) const
{
    return namesEqual(bytes, length, "tga");
}

bool TgaImageReadWriter::supportsMimeType(const char* bytes, std::uint64_t length) const
{
    return namesEqual(bytes, length, "image/x-targa") || namesEqual(bytes, length, "image/x-tga");
}

bool TgaImageReadWriter::canWriteForm(const Form& form) const
{
    const std::uint32_t bytesPerPixel = PixelFormat(form.pixelFormat).bytesPerPixel();
    // The bit depth must fit in one header byte. Signs are tested before the casts, which would
    // turn a negative extent into a large number. The last test makes sure that a full row of
    // pixels lies within the pitch, since the writer copies that many bytes from each row.
    return bytesPerPixel != 0 && bytesPerPixel * 8 <= 255 && form.extent.x >= 0 && form.extent.y >= 0 &&
           std::uint32_t(form.extent.x) <= maximumExtent && std::uint32_t(form.extent.y) <= maximumExtent &&
           std::uint64_t(bytesPerPixel) * std::uint32_t(form.extent.x) <= form.pitch;
}

std::array<std::uint8_t, 18> TgaImageReadWriter::header(const Form& form)
{
    std::array<std::uint8_t, 18> bytes{};
    bytes[2] = 2; // uncompressed true-colour
    // Low byte first: a width of 1000 is 0x03e8, stored as 0xe8 and then 0x03.
    bytes[12] = std::uint8_t(form.extent.x);
    bytes[13] = std::uint8_t(form.extent.x >> 8);
    bytes[14] = std::uint8_t(form.extent.y);
    bytes[15] = std::uint8_t(form.extent.y >> 8);
    bytes[16] = std::uint8_t(PixelFormat(form.pixelFormat).bytesPerPixel() * 8);
    bytes[17] = 0x20; // the first row is the top row
    return bytes;
}

bool TgaImageReadWriter::writeFormToStream(const Form& form, Core::Stream& stream)
{
    if (!canWriteForm(form))
        return false;
    const std::array<std::uint8_t, 18> head = header(form);
    if (!stream.writeAll(head.data(), head.size()))
        return false;

    const std::uint32_t bytesPerPixel = PixelFormat(form.pixelFormat).bytesPerPixel();
    const std::size_t rowBytes = std::size_t(bytesPerPixel) * std::uint32_t(form.extent.x);
    const std::uint32_t height = std::uint32_t(form.extent.y);
    const bool swapRedBlue = isRedFirst(form.pixelFormat);
    // Without padding or a swap the rows are contiguous and already in file order.
    if (!swapRedBlue && rowBytes == form.pitch)
        return stream.writeAll(form.pixels.data(), rowBytes * height);

    // The form is const, so the swap is done on a copy, one row at a time.
    Basl::Vector<std::uint8_t> row;
    row.resize(rowBytes);
    for (std::uint32_t y = 0; y < height; ++y) {
        std::memcpy(row.data(), form.row(std::int32_t(y)), rowBytes);
        // The red-first formats have three or four bytes per pixel, so x + 2 stays inside the
        // pixel; green, and alpha if there is one, keep their places.
        if (swapRedBlue)
            for (std::size_t x = 0; x < rowBytes; x += bytesPerPixel)
                std::swap(row.data()[x], row.data()[x + 2]);
        // Stops at the first failed write; the header and earlier rows have already gone to the
        // stream.
        if (!stream.writeAll(row.data(), rowBytes))
            return false;
    }
    return true;
}

} // namespace Korvel::Graphics::Raster
