/* Sizes and offsets of the interface that C and C++ must see alike; expanded once by a C
   translation unit and once by the C++ test. */
#ifndef ORIX_TESTS_INTERFACE_LAYOUT_H
#define ORIX_TESTS_INTERFACE_LAYOUT_H

#include "orix/orix_icd.h"

#define ORIX_INTERFACE_LAYOUT(X)                                       \
    X(sizeof(orix_device_open_info))                                   \
    X(offsetof(orix_device_open_info, debug_layer))                    \
    X(sizeof(orix_buffer_description))                                 \
    X(sizeof(orix_texture_description))                                \
    X(offsetof(orix_texture_description, format))                      \
    X(sizeof(orix_texture_view_description))                           \
    X(sizeof(orix_sampler_description))                                \
    X(sizeof(orix_color4f))                                            \
    X(sizeof(orix_depth_stencil_value))                                \
    X(sizeof(orix_renderpass_description))                             \
    X(offsetof(orix_renderpass_description, depth_stencil_attachment)) \
    X(sizeof(orix_renderpass_color_attachment_description))            \
    X(sizeof(orix_renderpass_depth_stencil_description))               \
    X(sizeof(orix_vertex_attrib_description))                          \
    X(sizeof(orix_swap_chain_create_info))                             \
    X(offsetof(orix_swap_chain_create_info, old_swap_chain))           \
    X(sizeof(orix_immediate_renderer_light))                           \
    X(sizeof(orix_immediate_renderer_material))                        \
    X(sizeof(orix_icd_dispatch_table))                                 \
    X(offsetof(orix_icd_dispatch_table, orixGetPlatforms))             \
    X(offsetof(orix_icd_dispatch_table, orixSetColorClearValue))       \
    X(offsetof(orix_icd_dispatch_table, orixEndImmediateRendererMesh)) \
    X(sizeof(orix_texture_format))                                     \
    X(sizeof(orix_bool))                                               \
    X(sizeof(orix_error))                                              \
    X(ORIX_COMPARE_FUNCTION_LESS_OR_EQUAL)                             \
    X(ORIX_OUT_OF_MEMORY + 100)

#ifdef __cplusplus
extern "C" {
#endif
/* Stores the layout values as C sees them; returns their number. */
size_t orixInterfaceLayoutInC(size_t* values, size_t capacity);
#ifdef __cplusplus
}
#endif

#endif
