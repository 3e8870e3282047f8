// Feeds arbitrary bytes to the JPEG reader.
#include "Korvel.Graphics.Core.JPEG/JpegImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/fuzz/FuzzedImageChecks.hpp"

#include "Korvel.Core/MemoryStream.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Korvel::Graphics::Raster;
    static bool quiet = (Fuzzing::silenceStandardStreams(), true);
    (void)quiet;
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(data), size);
    if (auto form = Korvel::Graphics::JPEG::JpegImageReadWriter().readFormFromStream(stream))
        Fuzzing::exerciseForm(*form);
    return 0;
}
