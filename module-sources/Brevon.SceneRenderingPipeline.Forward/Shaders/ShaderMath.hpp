// The GLSL built-ins that the CPU builds of the shaders use, over the Korvel math types, with
// GLSL's definitions (mix is x(1 - a) + ya, clamp is min(max(x, lo), hi), and so on), so that a
// twin reads line by line like its GLSL.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float3x3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include <algorithm>
#include <cmath>

namespace Brevon::Shaders {

using Math::Float2;
using Math::Float3;
using Math::Float3x3;
using Math::Float4;
using Math::Float4x4;

inline float clamp(float x, float low, float high)
{
    return std::min(std::max(x, low), high);
}
inline float mix(float x, float y, float a)
{
    return x * (1.0f - a) + y * a;
}
inline Float3 mix(Float3 x, Float3 y, float a)
{
    return x * (1.0f - a) + y * a;
}
inline Float3 mix(Float3 x, Float3 y, Float3 a)
{
    return x * (Float3{1.0f, 1.0f, 1.0f} - a) + y * a;
}
inline Float4 mix(Float4 x, Float4 y, float a)
{
    return x * (1.0f - a) + y * a;
}
inline float smoothstep(float edge0, float edge1, float x)
{
    const float t = clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
inline float fract(float x)
{
    return x - std::floor(x);
}
inline float length(Float3 v)
{
    return std::sqrt(Math::dot(v, v));
}
inline Float3 normalize(Float3 v)
{
    return v / length(v);
}
inline Float3 xyz(Float4 v)
{
    return {v.x, v.y, v.z};
}
inline Float4 withW(Float3 v, float w)
{
    return {v.x, v.y, v.z, w};
}
inline Float3 clamp(Float3 v, float low, float high)
{
    return {clamp(v.x, low, high), clamp(v.y, low, high), clamp(v.z, low, high)};
}
inline Float3 exp(Float3 v)
{
    return {std::exp(v.x), std::exp(v.y), std::exp(v.z)};
}
inline Float3 divide(Float3 a, Float3 b)
{
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
inline Float3 addScalar(Float3 v, float s)
{
    return {v.x + s, v.y + s, v.z + s};
}
inline Float4x4 transpose(const Float4x4& m)
{
    return {{m.c0.x, m.c1.x, m.c2.x, m.c3.x}, {m.c0.y, m.c1.y, m.c2.y, m.c3.y}, {m.c0.z, m.c1.z, m.c2.z, m.c3.z},
        {m.c0.w, m.c1.w, m.c2.w, m.c3.w}};
}

} // namespace Brevon::Shaders
