#include "Korvel.Graphics.Driver.SoftRenderer/Function.hpp"

#include <cstddef>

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
    if (alignment <= alignof(std::max_align_t))
        return Core::allocateZeroedOrAbort(size);
    // aligned_alloc wants a multiple of the alignment, which an object size always is.
    void* block = std::aligned_alloc(alignment, size);
    // As for every other closure block, a heap that cannot supply it ends the process.
    if (block == nullptr)
        std::abort();
    std::memset(block, 0, size);
    return block;
}

} // namespace Korvel::Graphics::Driver::SoftRenderer::Detail
