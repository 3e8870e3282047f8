/*
 * Shades one surface fragment in view space: ambient light blended from ground and sky, then
 * emission, then the sum over the lights of a diffuse and a microfacet specular term. The camera
 * and lighting blocks come from the bindings, and the surface record must arrive with unit normal
 * and view vectors. Opacity is worked out apart from the lights.
 */
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardLighting.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/GlobalLightingStateData.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Brevon::Shaders {
namespace {

float pow5(float x)
{
    return x * x * x * x * x;
}

} // namespace

// At distance 1 and radius 2, r is 0.5, the window 0.9375 and the result 0.8789 / 2 = 0.439.
// Beyond the radius the clamp holds the window at 0; without it the square of a negative window
// would bring the light back.
float computeLightFalloff(float distance, float radius)
{
    const float r = distance / radius;
    const float window = clamp(1.0f - r * r * r * r, 0.0f, 1.0f);
    return window * window / (distance * distance + 1.0f);
}

Float4 computeForwardLightingWith(const NativeBindings& bindings, const SurfaceSample& surface)
{
    const Forward::CameraStateData& camera = bindings.block<Forward::CameraStateData>(CAMERA_SET, CAMERA_STATE_BINDING);
    const Forward::GlobalLightingStateData& lighting =
        bindings.block<Forward::GlobalLightingStateData>(LIGHTING_SET, LIGHTING_STATE_BINDING);
    const Float3 albedo = xyz(surface.albedo);
    const Float3 N = surface.normal;
    const Float3 V = surface.viewDirection;

    // A full metal has no diffuse part and reflects with its albedo; a dielectric reflects 0.04
    // and keeps 0.96 of its albedo as diffuse.
    const Float3 diffuseColor = mix(albedo * (1.0f - DIELECTRIC_REFLECTANCE), Float3{}, surface.metallic);
    const Float3 F0 =
        mix(Float3{DIELECTRIC_REFLECTANCE, DIELECTRIC_REFLECTANCE, DIELECTRIC_REFLECTANCE}, albedo, surface.metallic);
    // Roughness 0 still gives an alpha of 0.05 * 0.05 = 0.0025, so that D stays finite where NdotH
    // is 1.
    const float directRoughness = mix(MINIMUM_DIRECT_ROUGHNESS, 1.0f, surface.roughness);
    const float alpha = directRoughness * directRoughness;
    const float NdotV = clamp(Math::dot(N, V), 0.0f, 1.0f);

    // The sun direction is stored in world space; the normal is in view space.
    const Float3 sunDirection = xyz(transpose(camera.matrix) * withW(lighting.sunDirection.unpacked(), 0.0f));
    // Maps the cosine from -1..1 to 0..1: a normal towards the sun takes the sky colour, one
    // facing away the ground colour.
    const float h = Math::dot(N, sunDirection) * 0.5f + 0.5f;
    const Float3 ambient = xyz(mix(lighting.groundLighting, lighting.skyLighting, h));
    Float3 result = ambient * (diffuseColor + F0);
    const Float2 ssaoCoordinate = surface.fragCoord * camera.inverseScreenSize;
    const float ssao = sampleTexture(bindings.resource(LIGHTING_SET, SSAO_TEXTURE_BINDING),
        bindings.resource(SAMPLING_SET, ALBEDO_SAMPLER_BINDING), ssaoCoordinate)
                           .x;
    // Must come before the emission and the lights are added, so that occlusion darkens the
    // ambient part only.
    result = result * surface.occlusion * ssao;
    result = result + surface.emission;
    // An albedo alpha of 0.2 stays 0.2 seen head-on and rises to 1 at a grazing view, where NdotV
    // is 0.
    const float outputAlpha = surface.albedo.w + (1.0f - surface.albedo.w) * pow5(1.0f - NdotV);

    for (std::int32_t i = 0; i < lighting.numberOfLights; ++i) {
        if (i >= MAXIMUM_LIGHT_COUNT)
            Core::raiseIndexOutOfBounds();
        const Runtime::LightSourceData& light = lighting.lightSources[i];
        // With w = 0 the position is itself the direction to the light, used as stored, and no
        // falloff or cone applies.
        const bool directional = light.position.w == 0.0f;
        Float3 L = xyz(light.position);
        float distance = 0.0f;
        if (!directional) {
            L = L - surface.position;
            distance = length(L);
            L = L / distance;
        }
        const float NdotL = std::max(Math::dot(N, L), 0.0f);
        if (NdotL == 0.0f)
            continue;
        float attenuation = 1.0f;
        if (!directional) {
            attenuation = computeLightFalloff(distance, light.radius);
            // An outer cosine of -1 or less means a cone open to every direction, so the spot test
            // is skipped.
            if (light.outerCosCutoff > -1.0f) {
                const float spotCos = Math::dot(L, light.spotDirection.unpacked());
                if (spotCos < light.outerCosCutoff)
                    attenuation = 0.0f;
                else
                    attenuation *= std::pow(
                        smoothstep(light.outerCosCutoff, light.innerCosCutoff, spotCos) * spotCos, light.spotExponent);
            }
        }
        if (attenuation > 0.0f) {
            const Float3 H = normalize(L + V);
            const float NdotH = std::max(Math::dot(N, H), 0.0f);
            const float VdotH = std::max(Math::dot(V, H), 0.0f);
            const Float3 F = F0 + (Float3{1.0f, 1.0f, 1.0f} - F0) * pow5(1.0f - VdotH);
            const float alpha2 = alpha * alpha;
            const float d = NdotH * NdotH * (alpha2 - 1.0f) + 1.0f;
            const float D = alpha2 / (PI * d * d);
            const float k = alpha * 0.5f;
            // The specular term's division by 4 * NdotL * NdotV is already cancelled in here, so a
            // NdotV of 0 causes no division by zero.
            const float G = 1.0f / (4.0f * (NdotL * (1.0f - k) + k) * (NdotV * (1.0f - k) + k));
            // PI cancels INVERSE_PI: an unattenuated light of intensity 1 along the normal adds
            // exactly the diffuse colour, plus the specular part.
            result =
                result + xyz(light.intensity) * (diffuseColor * INVERSE_PI + F * D * G) * (attenuation * PI * NdotL);
        }
    }
    return withW(result, outputAlpha);
}

} // namespace Brevon::Shaders
