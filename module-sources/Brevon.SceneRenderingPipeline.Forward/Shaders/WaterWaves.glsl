// The water surface's height field: five radial or directional sine waves, evaluated with
// their derivatives. Included by the water shaders after ForwardShaderResources.glsl.

struct WaterDeformationStateHarmonic {
    vec2 centerOrDirection;
    float amplitude;
    float frequency;
    float padding1;
    float padding2;
    float padding3;
    int isRadial;
};

layout(std140, set = RENDERABLE_SET, binding = RENDERABLE_STATE_BINDING) uniform WaterDeformationState {
    vec2 clipMapPeriod;
    vec4 padding;
    WaterDeformationStateHarmonic harmonics[WATER_HARMONIC_COUNT];
} waterDeformationState;

// (height, d height / dx, d height / dz) at a point of the water plane.
vec3 evaluateWavesAt(vec2 surfacePosition, float time)
{
    vec3 sum = vec3(0.0f);
    for (int i = 0; i < WATER_HARMONIC_COUNT; ++i) {
        WaterDeformationStateHarmonic harmonic = waterDeformationState.harmonics[i];
        float d;
        vec2 dd;
        if (harmonic.isRadial != 0) {
            vec2 offset = surfacePosition - harmonic.centerOrDirection;
            d = length(offset);
            dd = offset / max(d, WATER_MINIMUM_RADIAL_DISTANCE);
        } else {
            d = dot(surfacePosition, harmonic.centerOrDirection);
            dd = harmonic.centerOrDirection;
        }
        float omega = TWO_PI * harmonic.frequency;
        float kappa = omega / WATER_PROPAGATION_SPEED;
        float phase = kappa * d + omega * time;
        sum.x += harmonic.amplitude * sin(phase);
        sum.yz += harmonic.amplitude * kappa * cos(phase) * dd;
    }
    return sum;
}
