// The types of the elements of a shader signature's binding banks.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Driver {

// Element types 2 and 3 are not used by the system.
enum class ShaderBindingType : std::uint8_t {
    SampledImage = 0,
    StorageImage = 1,
    UniformBuffer = 4,
    StorageBuffer = 5,
    Sampler = 6,
};

} // namespace Korvel::Graphics::Driver
