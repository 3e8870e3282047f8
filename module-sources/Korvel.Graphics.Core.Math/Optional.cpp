/*
 * Throws std::logic_error with a fixed message, so raiseEmptyOptionalAccess never returns.
 */
#include "Korvel.Graphics.Core.Math/Optional.hpp"

#include <stdexcept>

namespace Korvel::Graphics::Math {

void raiseEmptyOptionalAccess()
{
    throw std::logic_error("Assertion  FAILED in generated:0:0");
}

} // namespace Korvel::Graphics::Math
