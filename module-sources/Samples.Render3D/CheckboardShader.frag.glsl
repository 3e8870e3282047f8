// A three-dimensional checkerboard of half-unit cells in world space, fading to grey far from
// the origin (where it would alias), lit by one light from (1, 1, 1).
#version 450

layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 normal;

layout(location = 0) out vec4 color0;

float fuzzyXor(float a, float b)
{
    return max(a, b) - min(a, b);
}

void main()
{
    vec3 p = position.xyz / position.w;
    vec3 d = abs(p - floor(p + 0.5));
    vec3 e = clamp((2.0 * d - 0.48) / 0.04, 0.0, 1.0);
    vec3 edge = e * e * (3.0 - 2.0 * e);
    float pattern = fuzzyXor(edge.z, fuzzyXor(edge.y, edge.x));
    float a = clamp((length(p) - 10.0) / 20.0, 0.0, 1.0);
    float aliasFactor = a * a * (3.0 - 2.0 * a);
    float stipple = aliasFactor * 0.5 + (1.0 - aliasFactor) * pattern;
    float NdotL = max(0.0, dot(normalize(normal), vec3(0.57735026, 0.57735026, 0.57735026)));
    float albedo = stipple;
    float result = (NdotL * 0.8 + 0.2) * albedo;
    color0 = vec4(result, result, result, 1.0);
}
