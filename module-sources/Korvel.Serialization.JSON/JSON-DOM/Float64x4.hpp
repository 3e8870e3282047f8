#pragma once

namespace Korvel::Serialization::JSON {

// Four float64 components, for document numbers that need more than float32 precision.
struct Float64x4 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;

    friend bool operator==(const Float64x4&, const Float64x4&) = default;
};

} // namespace Korvel::Serialization::JSON
