// Arbitrary bytes as a GLB container.
#include "GltfFuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Brevon::Runtime::GltfFuzzing::importBytes(data, size, "model.glb");
}
