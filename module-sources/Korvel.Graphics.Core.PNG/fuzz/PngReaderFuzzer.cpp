// Feeds arbitrary bytes to the PNG reader, both to the Form reader and to the texture reader,
// which decodes on a path of its own into storage that is not zeroed first.
#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/fuzz/FuzzedImageChecks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Korvel::Graphics::PNG::PngImageReadWriter;
    Korvel::Graphics::Raster::Fuzzing::fuzzFormReader<PngImageReadWriter>(data, size);
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(data), size);
    if (auto texture = PngImageReadWriter().readTextureDataFromStream(stream))
        Korvel::Graphics::Raster::Fuzzing::exerciseTexture(*texture);
    return 0;
}
