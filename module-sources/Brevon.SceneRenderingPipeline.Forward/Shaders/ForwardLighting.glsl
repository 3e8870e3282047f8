// Per-fragment lighting of the surface shaders, in view space: the hemisphere ambient modulated
// by material and screen-space occlusion, emission, and up to sixteen point, spot or directional
// lights with a metallic-roughness Cook-Torrance model (GGX distribution) and filtered shadow
// maps. Included by the fragment shaders after ForwardShaderResources.glsl.

// The light count comes from the vertex stage, which reads lighting.numberOfLights. lavapipe
// specialises a fragment shader whose loop runs to a constant-buffer value and reads that buffer
// by the loop's counter on the buffer's contents: it compiles a new copy each time the buffer is
// bound, here once a frame, and keeps every one. A stage input is no constant to it.
layout(location = LIGHT_COUNT_LOCATION) flat in int lightCount;

const vec2 shadowDisk[SHADOW_TAP_COUNT] =
    vec2[](vec2(SHADOW_DISK_0), vec2(SHADOW_DISK_1), vec2(SHADOW_DISK_2), vec2(SHADOW_DISK_3));

vec3 decodeNormalTexel(vec4 texel)
{
    return texel.xyz * 2.0f - 1.0f;
}

float pow5(float x)
{
    return x * x * x * x * x;
}

float computeLightFalloff(float distance, float radius)
{
    float r = distance / radius;
    float window = clamp(1.0f - r * r * r * r, 0.0f, 1.0f);
    return window * window / (distance * distance + 1.0f);
}

// The fraction of four comparison taps around the fragment's position in the light's shadow
// map that pass; a directional light picks its cascade by the fragment's view depth.
float computeShadowFactor(LightSourceData light, vec3 position, vec3 surfaceNormal)
{
    vec4 q = vec4(position + surfaceNormal * SHADOW_NORMAL_OFFSET, 1.0f);
    float c = dot(light.cascadeFrustumPlane, q);
    mat4 transform;
    float layer = light.shadowMapLayer;
    if (c < light.cascadeSplitOffsets.y) {
        if (c < light.cascadeSplitOffsets.x) {
            transform = light.shadowMapTransform;
        } else {
            transform = light.shadowMapTransform2;
            layer += 1.0f;
        }
    } else {
        if (c < light.cascadeSplitOffsets.z) {
            transform = light.shadowMapTransform3;
            layer += 2.0f;
        } else {
            transform = light.shadowMapTransform4;
            layer += 3.0f;
        }
    }
    vec4 s = transform * q;
    vec2 coordinate = s.xy / s.w;
    float referenceDepth = s.z / s.w;
    float r = 2.0f * fract(sin(dot(coordinate, vec2(SHADOW_NOISE_DIRECTION))) * SHADOW_NOISE_SCALE) - 1.0f;
    float c2 = sqrt(1.0f - r * r);
    mat2 rotation = mat2(vec2(c2, r), vec2(-r, c2));
    float sum = 0.0f;
    for (int k = 0; k < SHADOW_TAP_COUNT; ++k) {
        vec2 offset = (rotation * shadowDisk[k]) * SHADOW_FILTER_RADIUS * lighting.shadowMapInverseExtent;
        sum += texture(sampler2DArrayShadow(spotShadowMaps, shadowSampler), vec4(coordinate + offset, layer, referenceDepth));
    }
    return sum * 0.25f;
}

vec4 computeForwardLightingWith(vec3 P, vec3 V, vec3 N, vec3 SN, vec4 albedo, vec3 emission, float occlusion,
    float roughness, float metallic, vec2 fragCoord)
{
    vec3 diffuseColor = mix(albedo.rgb * (1.0f - DIELECTRIC_REFLECTANCE), vec3(0.0f), metallic);
    vec3 F0 = mix(vec3(DIELECTRIC_REFLECTANCE), albedo.rgb, metallic);
    float directRoughness = mix(MINIMUM_DIRECT_ROUGHNESS, 1.0f, roughness);
    float alpha = directRoughness * directRoughness;
    float NdotV = clamp(dot(N, V), 0.0f, 1.0f);

    // The sun direction is stored in world space; the normal is in view space.
    vec3 sunDirection = (transpose(camera.matrix) * vec4(lighting.sunDirection, 0.0f)).xyz;
    float h = dot(N, sunDirection) * 0.5f + 0.5f;
    vec3 ambient = mix(lighting.groundLighting, lighting.skyLighting, h).rgb;
    vec3 result = ambient * (diffuseColor + F0);
    float ssao = texture(sampler2D(ssaoTexture, albedoSampler), fragCoord * camera.inverseScreenSize).r;
    result = result * occlusion * ssao;
    result = result + emission;
    float outputAlpha = albedo.a + (1.0f - albedo.a) * pow5(1.0f - NdotV);

    for (int i = 0; i < lightCount && i < MAXIMUM_LIGHT_COUNT; ++i) {
        LightSourceData light = lighting.lightSources[i];
        bool directional = light.position.w == 0.0f;
        vec3 L;
        float distance = 0.0f;
        if (directional) {
            L = light.position.xyz;
        } else {
            L = light.position.xyz - P;
            distance = length(L);
            L = L / distance;
        }
        float NdotL = max(dot(N, L), 0.0f);
        if (NdotL == 0.0f)
            continue;
        float attenuation = 1.0f;
        if (!directional) {
            attenuation = computeLightFalloff(distance, light.radius);
            if (light.outerCosCutoff > -1.0f) {
                float spotCos = dot(L, light.spotDirection);
                if (spotCos < light.outerCosCutoff)
                    attenuation = 0.0f;
                else
                    attenuation *= pow(smoothstep(light.outerCosCutoff, light.innerCosCutoff, spotCos) * spotCos,
                        light.spotExponent);
            }
        }
        if (attenuation > 0.0f && light.shadowMapLayer >= 0.0f)
            attenuation *= computeShadowFactor(light, P, SN);
        if (attenuation > 0.0f) {
            vec3 H = normalize(L + V);
            float NdotH = max(dot(N, H), 0.0f);
            float VdotH = max(dot(V, H), 0.0f);
            vec3 F = F0 + (vec3(1.0f) - F0) * pow5(1.0f - VdotH);
            float alpha2 = alpha * alpha;
            float d = NdotH * NdotH * (alpha2 - 1.0f) + 1.0f;
            float D = alpha2 / (PI * d * d);
            float k = alpha * 0.5f;
            float G = 1.0f / (4.0f * (NdotL * (1.0f - k) + k) * (NdotV * (1.0f - k) + k));
            result = result + light.intensity.rgb * (diffuseColor * INVERSE_PI + F * D * G) * (attenuation * PI * NdotL);
        }
    }
    return vec4(result, outputAlpha);
}
