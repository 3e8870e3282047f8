// Feeds arbitrary bytes to the PNG reader.
#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/fuzz/FuzzedImageChecks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Korvel::Graphics::Raster::Fuzzing::fuzzFormReader<Korvel::Graphics::PNG::PngImageReadWriter>(data, size);
}
