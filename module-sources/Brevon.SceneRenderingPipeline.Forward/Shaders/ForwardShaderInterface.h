// What the forward pipeline's GLSL shaders and their C++ twins share: the descriptor sets and
// bindings of the shader signature, the fixed sizes of the state blocks and the constants of
// the algorithms. Both languages include this file, so it holds only preprocessor definitions,
// with float literals that read the same in either (an "f" suffix) and include guards in place
// of #pragma once, which GLSL lacks.
#ifndef BREVON_FORWARD_SHADER_INTERFACE_H
#define BREVON_FORWARD_SHADER_INTERFACE_H

// Banks of the shader signature: a bank is a descriptor set, an element a binding.
#define SAMPLING_SET 0
#define CAMERA_SET 1
#define LIGHTING_SET 2
#define OBJECT_SET 3
#define RENDERABLE_SET 4
#define MATERIAL_SET 5
#define BANK_COUNT 6

#define ALBEDO_SAMPLER_BINDING 0
#define NORMAL_SAMPLER_BINDING 1
#define SHADOW_SAMPLER_BINDING 3
#define CUBE_MAP_SAMPLER_BINDING 4
#define DEFERRED_SAMPLER_BINDING 6
#define SAMPLER_COUNT 7

#define CAMERA_STATE_BINDING 0
#define CAMERA_POST_PROCESSING_BINDING 1

#define LIGHTING_STATE_BINDING 0
#define SPOT_SHADOW_MAPS_BINDING 1
#define SSAO_TEXTURE_BINDING 3
#define LIGHTING_IMAGE_COUNT 6

#define OBJECT_STATE_BINDING 0
#define RENDERABLE_STATE_BINDING 0

#define MATERIAL_STATE_BINDING 0
#define MATERIAL_TEXTURE0_BINDING 1
#define MATERIAL_TEXTURE1_BINDING 2
#define MATERIAL_TEXTURE2_BINDING 3
#define MATERIAL_TEXTURE3_BINDING 4
#define MATERIAL_TEXTURE4_BINDING 5
#define MATERIAL_TEXTURE_COUNT 5

// Vertex input locations of the engine's vertex formats.
#define POSITION_LOCATION 0
#define TEXCOORD_LOCATION 1
#define COLOR_LOCATION 2
#define NORMAL_LOCATION 3
#define TANGENT4_LOCATION 4
#define JOINTS_LOCATION 6
#define WEIGHTS_LOCATION 7

// The stage interface location at which the lit surfaces' vertex shaders hand the light count
// to their fragment shaders (ForwardLighting.glsl says why).
#define LIGHT_COUNT_LOCATION 6

// Block sizes in bytes.
#define CAMERA_STATE_SIZE 320
#define CAMERA_POST_PROCESSING_STATE_SIZE 4
#define GLOBAL_LIGHTING_STATE_SIZE 5696
#define LIGHT_SOURCE_DATA_SIZE 352
#define OBJECT_STATE_SIZE 160
#define METALLIC_ROUGHNESS_MATERIAL_STATE_SIZE 48
#define WATER_DEFORMATION_STATE_SIZE 192

#define MAXIMUM_LIGHT_COUNT 16
#define MAXIMUM_SKIN_JOINT_COUNT 256
#define WATER_HARMONIC_COUNT 5
#define SHADOW_MAP_SIZE 2048
#define SHADOW_MAP_LAYER_COUNT 8

#define PI 3.1415927f
#define INVERSE_PI 0.31830987f

// Ambient occlusion: eight tangent-space directions (z along the normal), their length, and the
// hash of the per-pixel rotation.
#define SSAO_KERNEL_SIZE 8
#define SSAO_KERNEL_0 -0.68777156f, -0.5068436f, 0.519692f
#define SSAO_KERNEL_1 -0.3402471f, 0.26962495f, 0.90085196f
#define SSAO_KERNEL_2 0.8366009f, -0.22420947f, 0.499829f
#define SSAO_KERNEL_3 0.5788835f, -0.81406873f, 0.04675423f
#define SSAO_KERNEL_4 0.17093645f, 0.985033f, 0.022153066f
#define SSAO_KERNEL_5 0.81362367f, 0.5199115f, 0.26020855f
#define SSAO_KERNEL_6 -0.8440455f, 0.44032758f, 0.30610266f
#define SSAO_KERNEL_7 0.18333049f, -0.70021135f, 0.6899957f
#define SSAO_SAMPLE_RADIUS 0.1f
#define SSAO_NOISE_SCALE 123456.0f
#define SSAO_DEPTH_EPSILON 0.00001f
#define SSAO_RANGE_FACTOR 10.0f
#define SSAO_BLUR_STEP 2.5f
#define NOISE_HASH_MULTIPLIER_1 0x7feb352du
#define NOISE_HASH_MULTIPLIER_2 0x846ca68bu
#define NOISE_HASH_X_WEIGHT 27972u
#define NOISE_HASH_Y_WEIGHT 8516u

// Exposure: Rec. 709 luma, the adaptation bounds, the operators' targets.
#define LUMA_WEIGHTS 0.2126f, 0.7152f, 0.0722f
#define MINIMUM_AVERAGE_LUMINANCE 0.04f
#define MAXIMUM_AVERAGE_LUMINANCE 200.0f
#define LUMINANCE_FLOOR 0.00001f
#define TONE_MAPPING_TARGET 0.5f
#define EXPONENTIAL_TONE_MAPPING_TARGET 0.693147f

// Surface lighting.
#define DIELECTRIC_REFLECTANCE 0.04f
#define MINIMUM_DIRECT_ROUGHNESS 0.05f
#define SHADOW_NORMAL_OFFSET 0.01f
#define SHADOW_FILTER_RADIUS 1.5f
#define SHADOW_TAP_COUNT 4
#define SHADOW_DISK_0 -0.94201624f, -0.39906216f
#define SHADOW_DISK_1 0.9455861f, -0.76890725f
#define SHADOW_DISK_2 -0.0941841f, -0.9293887f
#define SHADOW_DISK_3 0.34495938f, 0.2938776f
#define SHADOW_NOISE_DIRECTION 12.9898f, 78.233f
#define SHADOW_NOISE_SCALE 43758.546875f

// Water waves.
#define WATER_PROPAGATION_SPEED 2.0f
#define TWO_PI 6.2831855f
#define WATER_MINIMUM_RADIAL_DISTANCE 0.001f

#endif
