// Float stereo frames written in an SDL output format: 16-bit signed clamps to [-1, 1] and 16-bit
// unsigned maps [-1, 1] to [0, 1] first, each truncated to the integer scale.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace Samples::Audio {

// Answers false, writing nothing, for a format other than AUDIO_S16LSB and AUDIO_U16LSB.
bool writeStereoFrames(const float* frames, std::uint32_t frameCount, SDL_AudioFormat format, std::uint8_t* out);

} // namespace Samples::Audio
