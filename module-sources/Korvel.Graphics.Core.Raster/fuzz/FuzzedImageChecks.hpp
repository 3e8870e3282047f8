// Shared by the image reader fuzzers: quiet standard streams, and the work done with what a
// reader returns, so that a reader's result is also a valid input to the code after it.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/StandardStreams.hpp"
#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster::Fuzzing {

// Diagnostics of broken inputs would only slow the fuzzer down.
class DiscardingStream : public Core::Stream {
    KORVEL_ROOT_CLASS(DiscardingStream)

public:
    std::int64_t position() override { return 0; }
    bool atEnd() override { return true; }
    bool seek(std::int64_t, int) override { return false; }
    std::int64_t write(const void*, std::uint64_t count) override { return std::int64_t(count); }
    std::int64_t read(void*, std::uint64_t) override { return 0; }
};

inline void silenceStandardStreams()
{
    static DiscardingStream* discarding = new DiscardingStream();
    Core::replaceStandardOutputStream(*discarding);
    Core::replaceStandardErrorStream(*discarding);
}

// The code after the readers takes the same paths for a large image as for a small one, only
// far slower: images beyond this many bytes are only read through, so that a decoder fed large
// frames still runs many inputs a second.
constexpr std::uint64_t largestExercisedImage = 1u << 16;

inline void exerciseTexture(const TextureData& texture)
{
    // Reads every byte the layout claims, so that a short data block shows up.
    const std::uint8_t* bytes = texture.data.data();
    volatile std::uint8_t sum = 0;
    for (std::uint32_t i = 0; i < texture.totalDataSize; ++i)
        sum = std::uint8_t(sum + bytes[i]);
    if (texture.totalDataSize > largestExercisedImage)
        return;
    texture.generateMipmapsSrgb();
    texture.generateNormalMapMipmaps();
    texture.convertedForUpload();
}

inline void exerciseForm(const Form& form)
{
    const std::uint8_t* bytes = form.pixels.data();
    const std::size_t size = form.pixels.size();
    volatile std::uint8_t sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum = std::uint8_t(sum + bytes[i]);
    if (form.pixels.size() > largestExercisedImage)
        return;
    if (auto texture = TextureData::fromForm(form))
        exerciseTexture(*texture);
}

// One fuzz input through a Form reader, and whatever it returns through the code after it.
template <class Reader>
int fuzzFormReader(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (silenceStandardStreams(), true);
    (void)quiet;
    auto stream = Core::MemoryStream::onBytes(static_cast<const void*>(data), size);
    if (auto form = Reader().readFormFromStream(stream))
        exerciseForm(*form);
    return 0;
}

} // namespace Korvel::Graphics::Raster::Fuzzing
