/*
 * Compares and hashes vertex layouts for use as a key: both functions walk the same attributes and
 * strides in order, so layouts that compare equal also hash equal.
 */
#include "Korvel.Graphics.Driver.Interface/VertexLayoutDescription.hpp"

#include "Korvel.Graphics.Driver.Interface/DescriptionHashing.hpp"

namespace Korvel::Graphics::Driver {

bool VertexLayoutDescription::equals(const VertexLayoutDescription& other) const
{
    // The sizes must match first, since both loops index the other layout's vectors by this one's
    // sizes.
    if (attributes.size() != other.attributes.size() || strides.size() != other.strides.size())
        return false;
    for (std::uint64_t i = 0; i < attributes.size(); ++i)
        if (!(attributes.at(i) == other.attributes.at(i)))
            return false;
    for (std::uint64_t i = 0; i < strides.size(); ++i)
        if (strides.at(i) != other.strides.at(i))
            return false;
    return true;
}

std::uint64_t VertexLayoutDescription::hash() const
{
    using Basl::hashMix32;
    // Each list is seeded with its length and multiplied after every element, so order counts:
    // strides 16,32 and 32,16 go through different sums.
    std::uint64_t a = Basl::hashMix64(attributes.size());
    for (const VertexAttributeDescription& attribute : attributes) {
        const std::uint64_t element = std::uint64_t(hashMix32(attribute.buffer)) ^ hashMix32(attribute.location) ^
                                      hashMix32(attribute.format) ^ hashMix32(attribute.offset) ^
                                      hashMix32(attribute.divisor);
        a = (a + element) * hashSequenceMultiplier;
    }
    std::uint64_t s = Basl::hashMix64(strides.size());
    for (std::uint32_t stride : strides)
        s = (s + hashMix32(stride)) * hashSequenceMultiplier;
    return a ^ s;
}

} // namespace Korvel::Graphics::Driver
