/*
 * Holds the out-of-line parts of the Function template: the raises that end a bad call or copy,
 * and the zeroed block for closures that don't fit inline.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/Function.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer::Detail {

void raiseInvalidFunctionCall()
{
    Core::raiseError("Trying to call invalid Basl Function wrapper.");
}

void raiseUnsupportedFunctionCopy()
{
    Core::raiseError("Unsupported function wrapper type for copy assignment.");
}

void* allocateClosureBlock(std::uint64_t size, std::uint64_t alignment)
{
    return Core::allocateAlignedZeroedOrAbort(size, alignment);
}

} // namespace Korvel::Graphics::Driver::SoftRenderer::Detail
