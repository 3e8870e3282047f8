/* The Orix C interface: handles, result codes, enumerations, records and the 366 exported
 * functions shared by programs, the loader library and the driver libraries.
 *
 * Compiles as C11 and as C++. Everything that crosses the interface is little-endian with
 * natural alignment; the record layouts below are a binary contract and are checked at
 * compile time.
 *
 * Naming choices recorded here:
 * - Enumerations are 32-bit integer types (typedefs of uint32_t) with their values given as
 *   constants, so that every enumeration passes as exactly 32 bits. An enumerator is named
 *   ORIX_ + the enumeration's name without "orix_" and without a trailing "_mask" or
 *   "_flags", in upper case, + the value's name: ORIX_SHADER_TYPE_VERTEX,
 *   ORIX_TEXTURE_USAGE_SAMPLED, ORIX_MAPPING_READ.
 * - Booleans are orix_bool, a 32-bit integer: 0 false, any other value true; the interface
 *   answers 1 for true.
 * - Shader binding type 0 is a sampled image (also called a sampled texture); the buffer
 *   usage bit 0x80 is a uniform (read-only) texel buffer.
 * - The render-pass attachment records call their two actions load_action and store_action
 *   (begin and end actions elsewhere).
 * - orixGetLimitValue answers an unsigned 32-bit value; programs that widen it as a signed
 *   value see the same answers (0 and 256).
 * - Records whose layout no driver reads (the buffer-texture copy region, the bundle
 *   inheritance info and the VR output records) are opaque: callers pass pointers only.
 */
#ifndef ORIX_ORIX_H
#define ORIX_ORIX_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define ORIX_STATIC_ASSERT(condition, message) static_assert(condition, message)
#define ORIX_EXTERN_C extern "C"
#else
#define ORIX_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#define ORIX_EXTERN_C
#endif

/* Exported functions keep default visibility even when a library builds with hidden
   visibility; its export list then decides what leaves the library. */
#define ORIX_API ORIX_EXTERN_C __attribute__((visibility("default")))

/* ---- Handles ------------------------------------------------------------------------ */

/* A handle is the address of its object's reference-counting record, whose first word is
   the address of the driver's dispatch table; null stands for no object. */
#define ORIX_INTERFACE_BEGIN(interface) typedef struct orix_##interface##_record* orix_##interface;
#include "orix/orix_functions.inc"

/* ---- Result codes ------------------------------------------------------------------- */

typedef int32_t orix_error;
enum {
    ORIX_OK = 0,
    ORIX_ERROR = -1,
    ORIX_NULL_POINTER = -2,
    ORIX_INVALID_OPERATION = -3,
    ORIX_INVALID_PARAMETER = -4,
    ORIX_OUT_OF_BOUNDS = -5,
    ORIX_UNSUPPORTED = -6,
    ORIX_UNIMPLEMENTED = -7,
    /* -8 is kept free. */
    ORIX_COMPILATION_ERROR = -9,
    ORIX_PIPELINE_BUILD_ERROR = -10,
    /* -11 is kept free. */
    ORIX_OUT_OF_MEMORY = -12
};

typedef int32_t orix_bool;

/* ---- Enumerations of the interface's own numbering ---------------------------------- */

typedef uint32_t orix_shader_type;
enum {
    ORIX_SHADER_TYPE_VERTEX = 0,
    ORIX_SHADER_TYPE_FRAGMENT = 1,
    ORIX_SHADER_TYPE_GEOMETRY = 2,
    ORIX_SHADER_TYPE_COMPUTE = 3,
    ORIX_SHADER_TYPE_TESSELLATION_CONTROL = 4,
    ORIX_SHADER_TYPE_TESSELLATION_EVALUATION = 5,
    /* Several stages in one module: the stage is chosen per entry point when attached. */
    ORIX_SHADER_TYPE_MULTI_STAGE = 6
};

typedef uint32_t orix_shader_language;
enum {
    ORIX_SHADER_LANGUAGE_GLSL = 1,
    ORIX_SHADER_LANGUAGE_GLSL_OPENGL = 2, /* treated exactly like ORIX_SHADER_LANGUAGE_GLSL */
    ORIX_SHADER_LANGUAGE_GLSL_VULKAN = 3,
    ORIX_SHADER_LANGUAGE_SPIRV = 4,
    ORIX_SHADER_LANGUAGE_HLSL = 5,
    ORIX_SHADER_LANGUAGE_DEVICE_BINARY = 8,
    /* A source language the offline compiler accepts without giving it a meaning. */
    ORIX_SHADER_LANGUAGE_RESERVED_9 = 9,
    /* Offline-compiler target only: a shader of the compiler's device. */
    ORIX_SHADER_LANGUAGE_DEVICE_SHADER = 10
};

typedef uint32_t orix_command_list_type;
enum {
    ORIX_COMMAND_LIST_TYPE_DIRECT = 1,
    ORIX_COMMAND_LIST_TYPE_BUNDLE = 2,
    ORIX_COMMAND_LIST_TYPE_COMPUTE = 3,
    ORIX_COMMAND_LIST_TYPE_COPY = 4
};

typedef uint32_t orix_compare_function;
enum {
    ORIX_COMPARE_FUNCTION_ALWAYS = 0,
    ORIX_COMPARE_FUNCTION_NEVER = 1,
    ORIX_COMPARE_FUNCTION_LESS = 2,
    ORIX_COMPARE_FUNCTION_LESS_OR_EQUAL = 3,
    ORIX_COMPARE_FUNCTION_EQUAL = 4,
    ORIX_COMPARE_FUNCTION_NOT_EQUAL = 5,
    ORIX_COMPARE_FUNCTION_GREATER = 6,
    ORIX_COMPARE_FUNCTION_GREATER_OR_EQUAL = 7
};

typedef uint32_t orix_stencil_operation;
enum {
    ORIX_STENCIL_OPERATION_KEEP = 0,
    ORIX_STENCIL_OPERATION_ZERO = 1,
    ORIX_STENCIL_OPERATION_REPLACE = 2,
    ORIX_STENCIL_OPERATION_INVERT = 3,
    ORIX_STENCIL_OPERATION_INCREMENT_AND_CLAMP = 4,
    ORIX_STENCIL_OPERATION_INCREMENT_AND_WRAP = 5,
    ORIX_STENCIL_OPERATION_DECREMENT_AND_CLAMP = 6,
    ORIX_STENCIL_OPERATION_DECREMENT_AND_WRAP = 7
};

typedef uint32_t orix_cull_mode;
enum { ORIX_CULL_MODE_NONE = 0, ORIX_CULL_MODE_FRONT = 1, ORIX_CULL_MODE_BACK = 2, ORIX_CULL_MODE_FRONT_AND_BACK = 3 };

typedef uint32_t orix_face_winding;
enum { ORIX_FACE_WINDING_COUNTER_CLOCKWISE = 0, ORIX_FACE_WINDING_CLOCKWISE = 1 };

/* Any value but ORIX_POLYGON_MODE_FILL draws wireframe. */
typedef uint32_t orix_polygon_mode;
enum { ORIX_POLYGON_MODE_FILL = 0, ORIX_POLYGON_MODE_WIREFRAME = 1 };

typedef uint32_t orix_primitive_topology;
enum {
    ORIX_PRIMITIVE_TOPOLOGY_POINTS = 0,
    ORIX_PRIMITIVE_TOPOLOGY_LINES = 1,
    ORIX_PRIMITIVE_TOPOLOGY_LINES_WITH_ADJACENCY = 2,
    ORIX_PRIMITIVE_TOPOLOGY_LINE_STRIP = 3,
    ORIX_PRIMITIVE_TOPOLOGY_LINE_STRIP_WITH_ADJACENCY = 4,
    ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES = 5,
    ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES_WITH_ADJACENCY = 6,
    ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP = 7,
    ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP_WITH_ADJACENCY = 8,
    ORIX_PRIMITIVE_TOPOLOGY_PATCHES = 9,
    /* Accepted by the immediate renderer only, which turns them into triangles. */
    ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_FAN = 100,
    ORIX_PRIMITIVE_TOPOLOGY_QUADS = 101,
    ORIX_PRIMITIVE_TOPOLOGY_POLYGON = 102
};

typedef uint32_t orix_texture_type;
enum {
    ORIX_TEXTURE_TYPE_NONE = 0, /* refused */
    ORIX_TEXTURE_TYPE_BUFFER = 1,
    ORIX_TEXTURE_TYPE_1D = 2,
    ORIX_TEXTURE_TYPE_2D = 3,
    ORIX_TEXTURE_TYPE_CUBE = 4, /* the layer count counts cubes of six faces */
    ORIX_TEXTURE_TYPE_3D = 5    /* the depth, not the layer count, gives the third dimension */
};

typedef uint32_t orix_texture_usage_mask;
enum {
    ORIX_TEXTURE_USAGE_SAMPLED = 0x1,
    ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT = 0x2,
    ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT = 0x4,
    ORIX_TEXTURE_USAGE_STENCIL_ATTACHMENT = 0x8,
    ORIX_TEXTURE_USAGE_STORAGE = 0x10,
    ORIX_TEXTURE_USAGE_COPY_SOURCE = 0x20,      /* needed by texture reads */
    ORIX_TEXTURE_USAGE_COPY_DESTINATION = 0x40, /* needed by texture uploads */
    ORIX_TEXTURE_USAGE_PRESENT = 0x80
};

typedef uint32_t orix_buffer_usage_mask;
enum {
    ORIX_BUFFER_USAGE_COPY_DESTINATION = 0x1,
    ORIX_BUFFER_USAGE_COPY_SOURCE = 0x2,
    ORIX_BUFFER_USAGE_VERTEX_BUFFER = 0x4,
    ORIX_BUFFER_USAGE_INDEX_BUFFER = 0x8,
    ORIX_BUFFER_USAGE_UNIFORM_BUFFER = 0x10,
    ORIX_BUFFER_USAGE_DRAW_INDIRECT_BUFFER = 0x20,
    ORIX_BUFFER_USAGE_STORAGE_BUFFER = 0x40,
    ORIX_BUFFER_USAGE_UNIFORM_TEXEL_BUFFER = 0x80,
    ORIX_BUFFER_USAGE_STORAGE_TEXEL_BUFFER = 0x100,
    ORIX_BUFFER_USAGE_DISPATCH_INDIRECT_BUFFER = 0x200
};

typedef uint32_t orix_heap_type;
enum {
    ORIX_HEAP_TYPE_DEVICE_LOCAL = 0,
    ORIX_HEAP_TYPE_HOST_TO_DEVICE = 1,
    ORIX_HEAP_TYPE_DEVICE_TO_HOST = 2,
    ORIX_HEAP_TYPE_HOST = 3,
    ORIX_HEAP_TYPE_CUSTOM = 4
};

typedef uint32_t orix_mapping_flags;
enum {
    ORIX_MAPPING_READ = 0x1,
    ORIX_MAPPING_WRITE = 0x2,
    ORIX_MAPPING_DYNAMIC_STORAGE = 0x10 /* needed by buffer uploads */
};

/* Values below 3 have no meaning fixed; the identity mapping is red, green, blue, alpha. */
typedef uint32_t orix_component_swizzle;
enum {
    ORIX_COMPONENT_SWIZZLE_RED = 3,
    ORIX_COMPONENT_SWIZZLE_GREEN = 4,
    ORIX_COMPONENT_SWIZZLE_BLUE = 5,
    ORIX_COMPONENT_SWIZZLE_ALPHA = 6
};

/* Samplers may not share a bank with elements of the other types. Types 2 and 3 have no
   meaning fixed. */
typedef uint32_t orix_shader_binding_type;
enum {
    ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE = 0,
    ORIX_SHADER_BINDING_TYPE_STORAGE_IMAGE = 1,
    ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER = 4,
    ORIX_SHADER_BINDING_TYPE_STORAGE_BUFFER = 5,
    ORIX_SHADER_BINDING_TYPE_SAMPLER = 6
};

typedef uint32_t orix_immediate_renderer_lighting_model;
enum {
    ORIX_IMMEDIATE_RENDERER_LIGHTING_MODEL_PER_VERTEX = 0,
    ORIX_IMMEDIATE_RENDERER_LIGHTING_MODEL_PER_FRAGMENT = 1,
    ORIX_IMMEDIATE_RENDERER_LIGHTING_MODEL_METALLIC_ROUGHNESS = 2
};

typedef uint32_t orix_immediate_renderer_fog_mode;
enum {
    ORIX_IMMEDIATE_RENDERER_FOG_MODE_NONE = 0,
    ORIX_IMMEDIATE_RENDERER_FOG_MODE_LINEAR = 1,
    ORIX_IMMEDIATE_RENDERER_FOG_MODE_EXPONENTIAL = 2,
    ORIX_IMMEDIATE_RENDERER_FOG_MODE_EXPONENTIAL_SQUARED = 3
};

/* Feature and limit identifiers 1 to 5 are defined but carry no individual meaning: a
   device treats them alike. 0 and values above 5 are undefined (unsupported, limit 0). */
typedef uint32_t orix_feature;
enum { ORIX_FEATURE_1 = 1, ORIX_FEATURE_2 = 2, ORIX_FEATURE_3 = 3, ORIX_FEATURE_4 = 4, ORIX_FEATURE_5 = 5 };

typedef uint32_t orix_limit;
enum { ORIX_LIMIT_1 = 1, ORIX_LIMIT_2 = 2, ORIX_LIMIT_3 = 3, ORIX_LIMIT_4 = 4, ORIX_LIMIT_5 = 5 };

/* ---- Enumerations in the Direct3D 12 numbering (passed through by that backend) ---- */

/* The Direct3D 12 / DXGI format numbers; only the values this system names are listed,
   every other number passes through unchanged. Also used for vertex attribute formats. */
typedef uint32_t orix_texture_format;
enum {
    ORIX_TEXTURE_FORMAT_UNKNOWN = 0,
    ORIX_TEXTURE_FORMAT_R32G32B32A32_FLOAT = 2,
    ORIX_TEXTURE_FORMAT_R32G32B32_FLOAT = 6,
    ORIX_TEXTURE_FORMAT_R16G16B16A16_FLOAT = 10,
    ORIX_TEXTURE_FORMAT_R32G32_FLOAT = 16,
    ORIX_TEXTURE_FORMAT_D32_FLOAT_S8X24_UINT = 20,
    ORIX_TEXTURE_FORMAT_R10G10B10A2_UNORM = 24,
    ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM = 28, /* the default render-target format */
    ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM_SRGB = 29,
    ORIX_TEXTURE_FORMAT_D32_FLOAT = 40,
    ORIX_TEXTURE_FORMAT_R32_FLOAT = 41,
    ORIX_TEXTURE_FORMAT_D24_UNORM_S8_UINT = 45,
    ORIX_TEXTURE_FORMAT_R16_FLOAT = 54,
    ORIX_TEXTURE_FORMAT_D16_UNORM = 55,
    ORIX_TEXTURE_FORMAT_R8_UNORM = 61,
    ORIX_TEXTURE_FORMAT_BC1_TYPELESS = 70,
    ORIX_TEXTURE_FORMAT_BC1_UNORM = 71,
    ORIX_TEXTURE_FORMAT_BC1_UNORM_SRGB = 72,
    ORIX_TEXTURE_FORMAT_BC2_TYPELESS = 73,
    ORIX_TEXTURE_FORMAT_BC2_UNORM = 74,
    ORIX_TEXTURE_FORMAT_BC2_UNORM_SRGB = 75,
    ORIX_TEXTURE_FORMAT_BC3_TYPELESS = 76,
    ORIX_TEXTURE_FORMAT_BC3_UNORM = 77,
    ORIX_TEXTURE_FORMAT_BC3_UNORM_SRGB = 78,
    ORIX_TEXTURE_FORMAT_B8G8R8A8_UNORM = 87,
    ORIX_TEXTURE_FORMAT_B8G8R8A8_UNORM_SRGB = 91
};

typedef uint32_t orix_blend_factor;
enum {
    ORIX_BLEND_FACTOR_ZERO = 1,
    ORIX_BLEND_FACTOR_ONE = 2,
    ORIX_BLEND_FACTOR_SOURCE_COLOR = 3,
    ORIX_BLEND_FACTOR_INVERSE_SOURCE_COLOR = 4,
    ORIX_BLEND_FACTOR_SOURCE_ALPHA = 5,
    ORIX_BLEND_FACTOR_INVERSE_SOURCE_ALPHA = 6,
    ORIX_BLEND_FACTOR_DESTINATION_ALPHA = 7,
    ORIX_BLEND_FACTOR_INVERSE_DESTINATION_ALPHA = 8,
    ORIX_BLEND_FACTOR_DESTINATION_COLOR = 9,
    ORIX_BLEND_FACTOR_INVERSE_DESTINATION_COLOR = 10,
    ORIX_BLEND_FACTOR_SOURCE_ALPHA_SATURATE = 11,
    ORIX_BLEND_FACTOR_CONSTANT = 14,
    ORIX_BLEND_FACTOR_INVERSE_CONSTANT = 15,
    ORIX_BLEND_FACTOR_SOURCE1_COLOR = 16,
    ORIX_BLEND_FACTOR_INVERSE_SOURCE1_COLOR = 17,
    ORIX_BLEND_FACTOR_SOURCE1_ALPHA = 18,
    ORIX_BLEND_FACTOR_INVERSE_SOURCE1_ALPHA = 19
};

typedef uint32_t orix_blend_operation;
enum {
    ORIX_BLEND_OPERATION_ADD = 1,
    ORIX_BLEND_OPERATION_SUBTRACT = 2,
    ORIX_BLEND_OPERATION_REVERSE_SUBTRACT = 3,
    ORIX_BLEND_OPERATION_MINIMUM = 4,
    ORIX_BLEND_OPERATION_MAXIMUM = 5
};

/* The Direct3D 12 filter numbers; any value passes through. */
typedef uint32_t orix_filter;
enum { ORIX_FILTER_MIN_MAG_MIP_POINT = 0, ORIX_FILTER_MIN_MAG_MIP_LINEAR = 21 };

/* 0 is taken as wrap. */
typedef uint32_t orix_texture_address_mode;
enum {
    ORIX_TEXTURE_ADDRESS_MODE_WRAP = 1,
    ORIX_TEXTURE_ADDRESS_MODE_MIRROR = 2,
    ORIX_TEXTURE_ADDRESS_MODE_CLAMP = 3,
    ORIX_TEXTURE_ADDRESS_MODE_BORDER = 4,
    ORIX_TEXTURE_ADDRESS_MODE_MIRROR_ONCE = 5
};

/* ---- Records ------------------------------------------------------------------------ */

/* Only debug_layer has a fixed meaning (non-zero: open the device with its debug layer);
   programs zero the rest. The other fields keep room for what another driver may read. */
typedef struct orix_device_open_info {
    const char* application_name;
    const char* engine_name;
    uint32_t debug_layer;
    uint32_t gpu_index;
    uint32_t application_version;
    uint32_t engine_version;
} orix_device_open_info;

typedef struct orix_buffer_description {
    uint32_t size;
    orix_heap_type heap_type;
    orix_buffer_usage_mask usage;      /* every use the buffer may have */
    orix_buffer_usage_mask main_usage; /* the use it is held ready for */
    orix_mapping_flags mapping_flags;
    uint32_t stride; /* 0 when not structured */
} orix_buffer_description;

typedef struct orix_texture_description {
    orix_texture_type type;
    uint32_t width;
    uint32_t height;
    uint32_t depth;
    uint32_t layers;
    uint16_t mip_levels;
    uint16_t reserved;
    orix_texture_format format;
    orix_texture_usage_mask usage;
    orix_texture_usage_mask main_usage;
    orix_heap_type heap_type;
    uint32_t sample_count;
    uint32_t sample_quality;
} orix_texture_description;

typedef struct orix_texture_view_description {
    orix_texture_type type;
    orix_texture_format format;
    uint32_t sample_count;
    orix_component_swizzle swizzle_r;
    orix_component_swizzle swizzle_g;
    orix_component_swizzle swizzle_b;
    orix_component_swizzle swizzle_a;
    orix_texture_usage_mask aspect;
    uint32_t first_mip_level;
    uint32_t mip_level_count;
    uint32_t first_layer;
    uint32_t layer_count; /* 0 for a single layer */
} orix_texture_view_description;

typedef struct orix_sampler_description {
    orix_filter filter;
    orix_texture_address_mode address_u;
    orix_texture_address_mode address_v;
    orix_texture_address_mode address_w;
    float mip_lod_bias;
    float max_anisotropy;
    uint32_t comparison_enabled;
    orix_compare_function comparison_function;
    float border_color[4];
    float min_lod;
    float max_lod;
} orix_sampler_description;

typedef struct orix_color4f {
    float red;
    float green;
    float blue;
    float alpha;
} orix_color4f;

typedef struct orix_depth_stencil_value {
    float depth;
    uint32_t stencil;
} orix_depth_stencil_value;

typedef struct orix_renderpass_color_attachment_description {
    orix_texture_format format;
    uint32_t sample_count;
    uint32_t sample_quality;
    uint32_t load_action; /* 1: clear when the pass begins */
    uint32_t store_action;
    orix_color4f clear_value;
} orix_renderpass_color_attachment_description;

typedef struct orix_renderpass_depth_stencil_description {
    orix_texture_format format;
    uint32_t sample_count;
    uint32_t sample_quality;
    uint32_t load_action; /* 1: clear */
    uint32_t store_action;
    uint32_t stencil_load_action;
    uint32_t stencil_store_action;
    float clear_depth;
    uint32_t clear_stencil;
} orix_renderpass_depth_stencil_description;

typedef struct orix_renderpass_description {
    uint32_t color_attachment_count;
    uint32_t reserved; /* written as 0 */
    const orix_renderpass_color_attachment_description* color_attachments;
    const orix_renderpass_depth_stencil_description* depth_stencil_attachment; /* null: none */
} orix_renderpass_description;

typedef struct orix_vertex_attrib_description {
    uint32_t buffer;  /* index of the vertex buffer */
    uint32_t binding; /* shader location */
    orix_texture_format format;
    uint32_t offset;  /* bytes into the element */
    uint32_t divisor; /* 0 per vertex, else the instance step rate */
} orix_vertex_attrib_description;

typedef struct orix_swap_chain_create_info {
    void* display;                  /* the window system's display value, passed through */
    void* window;                   /* native window handle */
    const char* window_system_name; /* zero-terminated, or null */
    void* surface;                  /* passed through from the window system */
    orix_texture_format color_format;
    orix_texture_format depth_stencil_format; /* 0 for none */
    uint32_t width;
    uint32_t height;
    uint32_t buffer_count;
    uint32_t reserved[2]; /* written as 0 */
    uint32_t flags;       /* bit 0: create an overlay window */
    int32_t x;            /* overlay position */
    int32_t y;
    orix_swap_chain old_swap_chain; /* the swap chain being replaced, or null */
} orix_swap_chain_create_info;

/* The origin and the extent of a texture region. The Direct3D 12 driver only tests the
   pointers to them for null. */
typedef struct orix_region3d {
    uint32_t x;
    uint32_t y;
    uint32_t z;
} orix_region3d;

typedef struct orix_size3d {
    uint32_t width;
    uint32_t height;
    uint32_t depth;
} orix_size3d;

/* The subresources a texture barrier covers; no driver reads it yet. */
typedef struct orix_subresource_range {
    orix_texture_usage_mask aspect;
    uint32_t first_mip_level;
    uint32_t mip_level_count;
    uint32_t first_layer;
    uint32_t layer_count;
} orix_subresource_range;

typedef struct orix_immediate_renderer_light {
    float ambient[4];
    float diffuse[4];
    float specular[4];
    float position[4]; /* object space; w = 0 for a direction */
    float spot_direction[3];
    float spot_exponent;
    float spot_cutoff; /* degrees */
    float constant_attenuation;
    float linear_attenuation;
    float quadratic_attenuation;
} orix_immediate_renderer_light;

typedef struct orix_immediate_renderer_material {
    float emission[4];
    float ambient[4];
    float diffuse[4];
    float specular[4];
    float shininess;
} orix_immediate_renderer_material;

/* Opaque: no driver gives these a layout. */
typedef struct orix_buffer_texture_copy_region orix_buffer_texture_copy_region;
typedef struct orix_inheritance_info orix_inheritance_info;
typedef struct orix_vr_size orix_vr_size;
typedef struct orix_vr_transform orix_vr_transform;
typedef struct orix_vr_matrix orix_vr_matrix;
typedef struct orix_vr_frustum_tangents orix_vr_frustum_tangents;
typedef struct orix_vr_tracked_device_pose orix_vr_tracked_device_pose;
typedef struct orix_vr_event orix_vr_event;

/* ---- Layout checks ------------------------------------------------------------------ */

#define ORIX_CHECK_FIELD(record, field, offset) \
    ORIX_STATIC_ASSERT(offsetof(record, field) == (offset), #record "." #field " lies at " #offset)
#define ORIX_CHECK_SIZE(record, size) ORIX_STATIC_ASSERT(sizeof(record) == (size), #record " has " #size " bytes")

ORIX_CHECK_SIZE(orix_device_open_info, 32);
ORIX_CHECK_FIELD(orix_device_open_info, debug_layer, 16);

ORIX_CHECK_SIZE(orix_buffer_description, 24);
ORIX_CHECK_FIELD(orix_buffer_description, heap_type, 4);
ORIX_CHECK_FIELD(orix_buffer_description, usage, 8);
ORIX_CHECK_FIELD(orix_buffer_description, main_usage, 12);
ORIX_CHECK_FIELD(orix_buffer_description, mapping_flags, 16);
ORIX_CHECK_FIELD(orix_buffer_description, stride, 20);

ORIX_CHECK_SIZE(orix_texture_description, 48);
ORIX_CHECK_FIELD(orix_texture_description, depth, 12);
ORIX_CHECK_FIELD(orix_texture_description, layers, 16);
ORIX_CHECK_FIELD(orix_texture_description, mip_levels, 20);
ORIX_CHECK_FIELD(orix_texture_description, format, 24);
ORIX_CHECK_FIELD(orix_texture_description, usage, 28);
ORIX_CHECK_FIELD(orix_texture_description, main_usage, 32);
ORIX_CHECK_FIELD(orix_texture_description, heap_type, 36);
ORIX_CHECK_FIELD(orix_texture_description, sample_count, 40);
ORIX_CHECK_FIELD(orix_texture_description, sample_quality, 44);

ORIX_CHECK_SIZE(orix_texture_view_description, 48);
ORIX_CHECK_FIELD(orix_texture_view_description, sample_count, 8);
ORIX_CHECK_FIELD(orix_texture_view_description, swizzle_r, 12);
ORIX_CHECK_FIELD(orix_texture_view_description, swizzle_a, 24);
ORIX_CHECK_FIELD(orix_texture_view_description, aspect, 28);
ORIX_CHECK_FIELD(orix_texture_view_description, first_mip_level, 32);
ORIX_CHECK_FIELD(orix_texture_view_description, mip_level_count, 36);
ORIX_CHECK_FIELD(orix_texture_view_description, first_layer, 40);
ORIX_CHECK_FIELD(orix_texture_view_description, layer_count, 44);

ORIX_CHECK_SIZE(orix_sampler_description, 56);
ORIX_CHECK_FIELD(orix_sampler_description, mip_lod_bias, 16);
ORIX_CHECK_FIELD(orix_sampler_description, max_anisotropy, 20);
ORIX_CHECK_FIELD(orix_sampler_description, comparison_enabled, 24);
ORIX_CHECK_FIELD(orix_sampler_description, comparison_function, 28);
ORIX_CHECK_FIELD(orix_sampler_description, border_color, 32);
ORIX_CHECK_FIELD(orix_sampler_description, min_lod, 48);
ORIX_CHECK_FIELD(orix_sampler_description, max_lod, 52);

ORIX_CHECK_SIZE(orix_color4f, 16);
ORIX_CHECK_FIELD(orix_color4f, alpha, 12);
ORIX_CHECK_SIZE(orix_depth_stencil_value, 8);

ORIX_CHECK_SIZE(orix_renderpass_color_attachment_description, 36);
ORIX_CHECK_FIELD(orix_renderpass_color_attachment_description, load_action, 12);
ORIX_CHECK_FIELD(orix_renderpass_color_attachment_description, store_action, 16);
ORIX_CHECK_FIELD(orix_renderpass_color_attachment_description, clear_value, 20);

ORIX_CHECK_SIZE(orix_renderpass_depth_stencil_description, 36);
ORIX_CHECK_FIELD(orix_renderpass_depth_stencil_description, stencil_load_action, 20);
ORIX_CHECK_FIELD(orix_renderpass_depth_stencil_description, stencil_store_action, 24);
ORIX_CHECK_FIELD(orix_renderpass_depth_stencil_description, clear_depth, 28);
ORIX_CHECK_FIELD(orix_renderpass_depth_stencil_description, clear_stencil, 32);

ORIX_CHECK_SIZE(orix_renderpass_description, 24);
ORIX_CHECK_FIELD(orix_renderpass_description, color_attachments, 8);
ORIX_CHECK_FIELD(orix_renderpass_description, depth_stencil_attachment, 16);

ORIX_CHECK_SIZE(orix_vertex_attrib_description, 20);
ORIX_CHECK_FIELD(orix_vertex_attrib_description, format, 8);
ORIX_CHECK_FIELD(orix_vertex_attrib_description, offset, 12);
ORIX_CHECK_FIELD(orix_vertex_attrib_description, divisor, 16);

ORIX_CHECK_SIZE(orix_swap_chain_create_info, 80);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, window, 8);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, window_system_name, 16);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, surface, 24);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, color_format, 32);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, depth_stencil_format, 36);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, width, 40);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, height, 44);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, buffer_count, 48);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, reserved, 52);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, flags, 60);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, x, 64);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, y, 68);
ORIX_CHECK_FIELD(orix_swap_chain_create_info, old_swap_chain, 72);

ORIX_CHECK_SIZE(orix_immediate_renderer_light, 96);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, diffuse, 16);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, specular, 32);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, position, 48);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, spot_direction, 64);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, spot_exponent, 76);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, spot_cutoff, 80);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, constant_attenuation, 84);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, linear_attenuation, 88);
ORIX_CHECK_FIELD(orix_immediate_renderer_light, quadratic_attenuation, 92);

ORIX_CHECK_SIZE(orix_immediate_renderer_material, 68);
ORIX_CHECK_FIELD(orix_immediate_renderer_material, ambient, 16);
ORIX_CHECK_FIELD(orix_immediate_renderer_material, diffuse, 32);
ORIX_CHECK_FIELD(orix_immediate_renderer_material, specular, 48);
ORIX_CHECK_FIELD(orix_immediate_renderer_material, shininess, 64);

#undef ORIX_CHECK_FIELD
#undef ORIX_CHECK_SIZE

/* ---- Functions ---------------------------------------------------------------------- */

#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_API return_type name parameters;
#include "orix/orix_functions.inc"

#endif
