/*
 * Turns a JPEG stream into a Form in one pass. The header fixes the extent and component count,
 * the count picks the pixel format, and the rows are then decoded straight into the form's own
 * memory. A failed decoder call becomes a JpegReadError that is caught in the same function, where
 * one handler chooses between an empty result and the stream's own exception.
 */
#include "Korvel.Graphics.Core.JPEG/JpegImageReadWriter.hpp"

#include "Korvel.Graphics.Core.JPEG/JpegDecoder.hpp"
#include "Korvel.Graphics.Core.JPEG/JpegReadError.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/StreamLookahead.hpp"

#include "Korvel.Core/StandardErrorStream.hpp"
#include "Korvel.Core/StandardStreams.hpp"

namespace Korvel::Graphics::JPEG {

using Raster::PixelFormat;

bool JpegImageReadWriter::supportsExtension(const char* bytes, std::uint64_t length) const
{
    return Raster::namesEqual(bytes, length, "jpeg") || Raster::namesEqual(bytes, length, "jpg");
}

bool JpegImageReadWriter::supportsMimeType(const char* bytes, std::uint64_t length) const
{
    return Raster::namesEqual(bytes, length, "image/jpeg");
}

Core::SharedPointer<Raster::Form> JpegImageReadWriter::readFormFromStream(Core::Stream& stream)
{
    Raster::StreamLookahead input(stream);
    // The decoder keeps a reference to input, so input is declared first and destroyed last. Both
    // stand outside the try block because the handler still needs the decoder.
    JpegDecoder decoder(input);
    try {
        JpegImageLayout layout;
        if (!decoder.readHeader(layout))
            JpegReadError().raise();
        std::uint32_t format;
        if (layout.components == 1)
            format = PixelFormat::R8_UNORM;
        else if (layout.components == 3)
            format = PixelFormat::R8G8B8_UNORM_SRGB;
        else
            return {};
        // A truncated image is finished with what it has, so a header alone would otherwise
        // make the full image; the file must be able to hold the data of its frame.
        if (!input.ensureSeen(layout.leastDataBytes)) {
            Raster::writeDiagnosticLine(Core::standardErrorStream(), {"Jpeg data too short for its frame"});
            return {};
        }
        Core::SharedPointer<Raster::Form> form =
            Raster::Form::createWithPitch({std::int32_t(layout.width), std::int32_t(layout.height)}, format,
                std::uint64_t(layout.width) * layout.components);
        if (!form)
            return {};
        if (!decoder.readRows(form->pixels.data(), form->pitch))
            JpegReadError().raise();
        return form;
    } catch (const JpegReadError&) {
        // A failing stream also ends as a failed decoder call; its kept exception goes on to the
        // caller, and only without one is the result empty.
        decoder.rethrowStreamFailure();
        return {};
    }
}

} // namespace Korvel::Graphics::JPEG

extern "C" void korvelInitializeModule_Korvel_Graphics_Core_JPEG()
{
    Korvel::Graphics::Raster::registerImageReadWriter<Korvel::Graphics::JPEG::JpegImageReadWriter>();
}
