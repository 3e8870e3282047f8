/*
 * Evaluates both table builders during compilation; the header's extern declarations give these
 * constexpr arrays external linkage.
 */
#include "Korvel.Graphics.Core.Math/SrgbTables.hpp"

namespace Korvel::Graphics::Math::SrgbTables {

constexpr std::array<float, 256> srgbToLinear = makeSrgbToLinear();
constexpr std::array<std::uint8_t, 4096> linearToSrgb = makeLinearToSrgb();

} // namespace Korvel::Graphics::Math::SrgbTables
