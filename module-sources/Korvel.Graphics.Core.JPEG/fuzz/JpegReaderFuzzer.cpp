// Feeds arbitrary bytes to the JPEG reader.
#include "Korvel.Graphics.Core.JPEG/JpegImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/fuzz/FuzzedImageChecks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Korvel::Graphics::Raster::Fuzzing::fuzzFormReader<Korvel::Graphics::JPEG::JpegImageReadWriter>(data, size);
}
