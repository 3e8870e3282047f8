// The two fixed lookup tables between 8-bit sRGB and linear colour, computed at compile
// time in double precision. The standard math functions are not constexpr, so the power
// function is built here from a logarithm and an exponential series.
#pragma once

#include <array>
#include <cstdint>

namespace Korvel::Graphics::Math::SrgbTables {

namespace Detail {

inline constexpr double ln2 = 0.693147180559945309417232121458176568;
inline constexpr double sqrt2 = 1.41421356237309504880168872420969808;

// Natural logarithm of x > 0: scaled by powers of two (exactly) into [sqrt(1/2), sqrt(2)],
// then 2·atanh((m − 1)/(m + 1)) as a series.
constexpr double logarithm(double x)
{
    int exponent = 0;
    while (x > sqrt2) {
        x *= 0.5;
        ++exponent;
    }
    while (x < sqrt2 * 0.5) {
        x *= 2.0;
        --exponent;
    }
    double s = (x - 1.0) / (x + 1.0);
    double s2 = s * s;
    double term = s;
    double sum = 0.0;
    for (int n = 1; n < 60; n += 2) {
        sum += term / n;
        term *= s2;
    }
    return 2.0 * sum + exponent * ln2;
}

// e^y: y = k·ln2 + r with |r| <= ln2/2, a Taylor series in r, scaled by 2^k (exactly).
constexpr double exponential(double y)
{
    int k = static_cast<int>(y / ln2 + (y < 0.0 ? -0.5 : 0.5));
    double r = y - k * ln2;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n < 30; ++n) {
        term *= r / n;
        sum += term;
    }
    for (; k > 0; --k)
        sum *= 2.0;
    for (; k < 0; ++k)
        sum *= 0.5;
    return sum;
}

constexpr double power(double base, double exponent)
{
    return base == 0.0 ? 0.0 : exponential(exponent * logarithm(base));
}

} // namespace Detail

// sRGB-encoded c in [0, 1] to linear.
constexpr double decode(double c)
{
    return c <= 0.04045 ? c / 12.92 : Detail::power((c + 0.055) / 1.055, 2.4);
}

// Linear c in [0, 1] to sRGB-encoded.
constexpr double encode(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * Detail::power(c, 1.0 / 2.4) - 0.055;
}

// Entry i: the float32 nearest to decode(i / 255).
constexpr std::array<float, 256> makeSrgbToLinear()
{
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<float>(decode(i / 255.0));
    return table;
}

// Entry i: floor(255 · encode(i / 4095) + 0.5). Found by walking the 255 thresholds where the
// rounded byte steps up (encode(c) = (b − 0.5) / 255), which costs 255 power evaluations
// instead of 4096 and stays within the compile-time evaluation budgets.
constexpr std::array<std::uint8_t, 4096> makeLinearToSrgb()
{
    std::array<std::uint8_t, 4096> table{};
    int byte = 0;
    double nextThreshold = decode(0.5 / 255.0);
    for (int i = 0; i < 4096; ++i) {
        double c = i / 4095.0;
        while (byte < 255 && c >= nextThreshold) {
            ++byte;
            nextThreshold = byte < 255 ? decode((byte + 0.5) / 255.0) : 2.0;
        }
        table[i] = static_cast<std::uint8_t>(byte);
    }
    return table;
}

extern const std::array<float, 256> srgbToLinear;
extern const std::array<std::uint8_t, 4096> linearToSrgb;

} // namespace Korvel::Graphics::Math::SrgbTables
