#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"

#include "Korvel.Graphics.Core.PNG/PngDecoder.hpp"
#include "Korvel.Graphics.Core.PNG/PngReadError.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/StreamLookahead.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <cstring>

namespace Korvel::Graphics::PNG {
namespace {

using Raster::PixelFormat;

// Colour is taken as sRGB-encoded, gray as linear; 0 for layouts without a format.
std::uint32_t formatOf(std::uint32_t bitDepth, std::uint32_t channels)
{
    if (bitDepth == 8) {
        switch (channels) {
        case 1: return PixelFormat::R8_UNORM;
        case 2: return PixelFormat::R8G8_UNORM;
        case 3: return PixelFormat::R8G8B8_UNORM_SRGB;
        case 4: return PixelFormat::R8G8B8A8_UNORM_SRGB;
        }
    } else if (bitDepth == 16) {
        switch (channels) {
        case 1: return PixelFormat::R16_UNORM;
        case 2: return PixelFormat::R16G16_UNORM;
        case 4: return PixelFormat::R16G16B16A16_UNORM;
        }
    }
    return PixelFormat::UNKNOWN;
}

// Decodes into the pixels of the image that create(layout, format, pixels, pitch) makes: it
// answers the image (empty to give up) and sets where its storage starts and its row pitch;
// the storage holds pitch * height bytes, and every one of them is written once the image is
// answered.
template <class Image, class Create>
Core::SharedPointer<Image> readImage(Core::Stream& stream, Create create)
{
    Raster::StreamLookahead input(stream);
    PngDecoder decoder(input);
    try {
        PngImageLayout layout;
        if (!decoder.readLayout(layout))
            PngReadError().raise();
        const std::uint32_t format = formatOf(layout.bitDepth, layout.channels);
        if (format == PixelFormat::UNKNOWN)
            return {};
        // An image larger than its data could hold would only fail after a huge allocation.
        if (!input.ensureSeen(layout.minimumInputBytes)) {
            decoder.reportError("End of data reached");
            PngReadError().raise();
        }
        if (layout.width > 0x7fffffff || layout.height > 0x7fffffff)
            return {};
        std::uint8_t* pixels = nullptr;
        std::uint64_t pitch = 0;
        Core::SharedPointer<Image> image = create(layout, format, pixels, pitch);
        if (!image)
            return {};
        std::uint64_t rowBytes = 0;
        if (!decoder.startTransforms(rowBytes))
            PngReadError().raise();
        if (rowBytes > pitch)
            return {};
        // Each row's first rowBytes are the decoder's, the rest of the pitch is padding. An
        // interlaced image is put together pass by pass, each pass storing only its own
        // pixels: that storage starts zeroed in full.
        if (layout.interlaced)
            std::memset(pixels, 0, pitch * layout.height);
        else if (rowBytes < pitch)
            for (std::uint32_t y = 0; y < layout.height; ++y)
                std::memset(pixels + y * pitch + rowBytes, 0, pitch - rowBytes);
        Basl::Vector<std::uint8_t*> rows;
        rows.reserve(layout.height);
        for (std::uint32_t y = 0; y < layout.height; ++y)
            rows.add(pixels + y * pitch);
        if (!decoder.readRows(rows.data()))
            PngReadError().raise();
        return image;
    } catch (const PngReadError&) {
        decoder.rethrowStreamFailure();
        return {};
    }
}

} // namespace

bool PngImageReadWriter::supportsExtension(const char* bytes, std::uint64_t length) const
{
    return Raster::namesEqual(bytes, length, "png");
}

bool PngImageReadWriter::supportsMimeType(const char* bytes, std::uint64_t length) const
{
    return Raster::namesEqual(bytes, length, "image/png");
}

Core::SharedPointer<Raster::Form> PngImageReadWriter::readFormFromStream(Core::Stream& stream)
{
    return readImage<Raster::Form>(
        stream, [](const PngImageLayout& layout, std::uint32_t format, std::uint8_t*& pixels, std::uint64_t& pitch) {
            pitch = (std::uint64_t(PixelFormat(format).bytesPerPixel()) * layout.width + 3) & ~std::uint64_t(3);
            auto form =
                Raster::Form::createWithPitch({std::int32_t(layout.width), std::int32_t(layout.height)}, format, pitch);
            if (form)
                pixels = form->pixels.data();
            return form;
        });
}

// Straight into the texture's data, which is not zeroed first: the decoder writes all of it.
Core::SharedPointer<Raster::TextureData> PngImageReadWriter::readTextureDataFromStream(Core::Stream& stream)
{
    return readImage<Raster::TextureData>(
        stream, [](const PngImageLayout& layout, std::uint32_t format, std::uint8_t*& pixels, std::uint64_t& pitch) {
            auto texture = Raster::TextureData::createUnfilledImage(format, layout.width, layout.height);
            if (texture) {
                pixels = texture->data.data();
                pitch = texture->level(0, 0).pitch;
            }
            return texture;
        });
}

} // namespace Korvel::Graphics::PNG

extern "C" void korvelInitializeModule_Korvel_Graphics_Core_PNG()
{
    Korvel::Graphics::Raster::registerImageReadWriter<Korvel::Graphics::PNG::PngImageReadWriter>();
}
