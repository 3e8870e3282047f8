/*
 * Supplies the read-only block of zeros, shared by all callers, that replaces a missing binding.
 */
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/NativeShaderContract.hpp"

namespace Brevon::Shaders {

const void* NativeBindings::zeroBlock()
{
    alignas(16) static const std::uint8_t zeros[zeroBlockSize] = {};
    return zeros;
}

} // namespace Brevon::Shaders
