// Feeds arbitrary bytes to the DDS reader.
#include "Korvel.Graphics.Core.Raster/Raster/DdsImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/fuzz/FuzzedImageChecks.hpp"

#include "Korvel.Core/MemoryStream.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Korvel::Graphics::Raster;
    // A static initialiser runs on the first input only, and the comma expression turns the void
    // call into a bool.
    static bool quiet = (Fuzzing::silenceStandardStreams(), true);
    (void)quiet;
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(data), size);
    // Malformed bytes ordinarily give an empty result, so only a real texture goes on.
    if (auto texture = DdsImageReadWriter().readTextureDataFromStream(stream))
        Fuzzing::exerciseTexture(*texture);
    return 0;
}
