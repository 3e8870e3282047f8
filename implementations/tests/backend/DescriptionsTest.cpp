// What the backend hands the Direct3D 12 layer: sampler, view and pipeline descriptions, seen
// from inside the backend.
#include "BackendDevice.hpp"
#include "Direct3D12/ODXBuffer.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXPipelineBuilder.hpp"
#include "Direct3D12/ODXSampler.hpp"
#include "Direct3D12/ODXTexture.hpp"
#include "Direct3D12/ODXTextureView.hpp"
#include "Direct3D12/ODXVertexLayout.hpp"

#include "CInterface/Handles.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace OrixD3D12;

// One description is changed step by step: comparison on, comparison off, then on with a bad
// function. The settings not touched in between carry over to the next sampler.
TEST(SamplerDescriptions, ComparisonSamplersCompareWithTheirFunction)
{
    orix_sampler_description shadow{};
    shadow.filter = ORIX_FILTER_MIN_MAG_MIP_LINEAR;
    // A fractional anisotropy is cut down, not rounded: 4.7 becomes 4.
    shadow.max_anisotropy = 4.7f;
    shadow.comparison_enabled = 1;
    shadow.comparison_function = ORIX_COMPARE_FUNCTION_GREATER;
    shadow.max_lod = 1000.0f;
    orix::ref<orix::sampler> sampler = ODXSampler::create(shadow);
    ASSERT_TRUE(sampler);
    const D3D12_SAMPLER_DESC& description = sampler.as<ODXSampler>()->description();
    EXPECT_EQ(description.ComparisonFunc, D3D12_COMPARISON_FUNC_GREATER);
    // Enabling comparison must change two fields together. The function alone has no effect in
    // Direct3D 12 unless the filter is a comparison filter too.
    EXPECT_EQ(description.Filter, D3D12_FILTER_COMPARISON_MIN_MAG_MIP_LINEAR);
    EXPECT_EQ(description.AddressU, D3D12_TEXTURE_ADDRESS_MODE_WRAP) << "0 is wrap";
    EXPECT_EQ(description.MaxAnisotropy, 4u);
    EXPECT_EQ(description.MaxLOD, 1000.0f);

    shadow.comparison_enabled = 0;
    shadow.address_v = ORIX_TEXTURE_ADDRESS_MODE_CLAMP;
    // Kept in a named reference so that the sampler lives as long as the description read from it
    // below.
    const orix::ref<orix::sampler> plainSampler = ODXSampler::create(shadow);
    const D3D12_SAMPLER_DESC& plain = plainSampler.as<ODXSampler>()->description();
    // The function in the input is still GREATER; with comparison disabled it is ignored.
    EXPECT_EQ(plain.ComparisonFunc, D3D12_COMPARISON_FUNC_NONE);
    EXPECT_EQ(plain.Filter, D3D12_FILTER_MIN_MAG_MIP_LINEAR);
    EXPECT_EQ(plain.AddressV, D3D12_TEXTURE_ADDRESS_MODE_CLAMP);

    // Comparison goes back on because the function counts only then. An unknown value makes
    // creation return an empty reference.
    shadow.comparison_enabled = 1;
    shadow.comparison_function = 8;
    EXPECT_FALSE(ODXSampler::create(shadow)) << "no such compare function";
}

// Gives each test a device of its own and a helper that makes a texture together with one view of
// it. The texture stays in a member, so a test can go on to create further views from it.
class Descriptions : public testing::Test {
protected:
    void SetUp() override
    {
        device = openBackendDevice();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the device
        // without checking it again.
        ASSERT_TRUE(device);
    }

    // Makes a 16 x 16 texture with four mip levels and the given layer count, then a view of it.
    // Each call replaces the texture member, so a later use of that member means the texture of
    // the latest call.
    orix::ref<orix::texture_view> viewOf(
        orix_texture_type type, uint32_t layers, const orix_texture_view_description& view)
    {
        orix_texture_description description{type, 16, 16, 1, layers, 4, 0, 28, ORIX_TEXTURE_USAGE_SAMPLED,
            ORIX_TEXTURE_USAGE_SAMPLED, ORIX_HEAP_TYPE_DEVICE_LOCAL, 1, 0};
        texture = ODXTexture::create(device, description);
        // createView returns a raw handle that the caller owns; adoptHandle takes over that
        // ownership, and the reference releases it.
        return orix::adoptHandle(texture->createView(&view));
    }

    orix::ref<orix::device> device;
    orix::ref<orix::texture> texture;
};

TEST_F(Descriptions, TargetViewsHonourTheirLevelAndLayers)
{
    // The eighth of eight layers at level 2, as one shadow map among eight.
    orix_texture_view_description layer{ORIX_TEXTURE_TYPE_2D, ORIX_TEXTURE_FORMAT_D32_FLOAT, 1, 3, 4, 5, 6,
        ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT, 2, 1, 7, 1};
    // Layers count from zero, so the eighth is first layer 7 with a count of 1.
    orix::ref<orix::texture_view> view = viewOf(ORIX_TEXTURE_TYPE_2D, 8, layer);
    D3D12_DEPTH_STENCIL_VIEW_DESC depth{};
    ASSERT_EQ(view.as<ODXTextureView>()->depthStencilDescription(depth), ORIX_OK);
    // A single layer still needs the array dimension: the plain 2D description has no slice field
    // and could not name layer 7.
    EXPECT_EQ(depth.ViewDimension, D3D12_DSV_DIMENSION_TEXTURE2DARRAY);
    EXPECT_EQ(depth.Texture2DArray.MipSlice, 2u);
    EXPECT_EQ(depth.Texture2DArray.FirstArraySlice, 7u);
    EXPECT_EQ(depth.Texture2DArray.ArraySize, 1u);
    D3D12_RENDER_TARGET_VIEW_DESC color{};
    // The same view also answers for a render target, although its usage is depth. Level and layer
    // must come out alike in both descriptions.
    ASSERT_EQ(view.as<ODXTextureView>()->renderTargetDescription(color), ORIX_OK);
    EXPECT_EQ(color.ViewDimension, D3D12_RTV_DIMENSION_TEXTURE2DARRAY);
    EXPECT_EQ(color.Texture2DArray.MipSlice, 2u);
    EXPECT_EQ(color.Texture2DArray.FirstArraySlice, 7u);

    // With first layer 0 and a count of 0 the view needs no slice, so the plain 2D dimension is
    // expected, still with its mip level.
    layer.first_layer = 0;
    layer.layer_count = 0;
    layer.first_mip_level = 1;
    // The view is a temporary that ends with this statement; the result stays because it is
    // written into color.
    ASSERT_EQ(viewOf(ORIX_TEXTURE_TYPE_2D, 1, layer).as<ODXTextureView>()->renderTargetDescription(color), ORIX_OK);
    EXPECT_EQ(color.ViewDimension, D3D12_RTV_DIMENSION_TEXTURE2D);
    EXPECT_EQ(color.Texture2D.MipSlice, 1u);
    // The view's sample count selects the multisample dimension. That description has no mip
    // field, so the level of 1 does not appear in it.
    layer.sample_count = 4;
    ASSERT_EQ(viewOf(ORIX_TEXTURE_TYPE_2D, 1, layer).as<ODXTextureView>()->depthStencilDescription(depth), ORIX_OK);
    EXPECT_EQ(depth.ViewDimension, D3D12_DSV_DIMENSION_TEXTURE2DMS);
}

TEST_F(Descriptions, ShaderResourceViewsOfEveryType)
{
    orix_texture_view_description full{};
    // Called for the two-layer cube texture it leaves in the member; the full description is then
    // taken from that texture.
    orix::ref<orix::texture_view> cubes = viewOf(ORIX_TEXTURE_TYPE_CUBE, 2, full);
    ASSERT_EQ(texture->getFullViewDescription(&full), ORIX_OK);
    D3D12_SHADER_RESOURCE_VIEW_DESC view{};
    ASSERT_EQ(
        orix::adoptHandle(texture->createView(&full)).as<ODXTextureView>()->shaderResourceDescription(view), ORIX_OK);
    EXPECT_EQ(view.ViewDimension, D3D12_SRV_DIMENSION_TEXTURECUBEARRAY);
    // Layers of a cube texture count whole cubes, not faces: two layers give NumCubes 2, not 2 /
    // 6.
    EXPECT_EQ(view.TextureCubeArray.NumCubes, 2u);
    EXPECT_EQ(view.TextureCubeArray.MipLevels, 4u);
    EXPECT_EQ(view.Shader4ComponentMapping, D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING);

    // A view type and layer range with the dimension they must select. Layer count 0 at layer 0
    // gives the plain form. First layer 1 needs the array form even for one layer, and so does a
    // count of 3.
    struct Case {
        orix_texture_type type;
        uint32_t firstLayer, layerCount;
        D3D12_SRV_DIMENSION dimension;
    };
    for (const Case& c : {Case{ORIX_TEXTURE_TYPE_1D, 0, 0, D3D12_SRV_DIMENSION_TEXTURE1D},
             Case{ORIX_TEXTURE_TYPE_1D, 1, 1, D3D12_SRV_DIMENSION_TEXTURE1DARRAY},
             Case{ORIX_TEXTURE_TYPE_2D, 0, 0, D3D12_SRV_DIMENSION_TEXTURE2D},
             Case{ORIX_TEXTURE_TYPE_2D, 0, 3, D3D12_SRV_DIMENSION_TEXTURE2DARRAY},
             Case{ORIX_TEXTURE_TYPE_CUBE, 0, 0, D3D12_SRV_DIMENSION_TEXTURECUBE},
             Case{ORIX_TEXTURE_TYPE_3D, 0, 0, D3D12_SRV_DIMENSION_TEXTURE3D}}) {
        // Each case starts from a fresh copy of the full description, so no layer range leaks into
        // the next case.
        orix_texture_view_description description = full;
        description.type = c.type;
        description.first_layer = c.firstLayer;
        description.layer_count = c.layerCount;
        ASSERT_EQ(
            orix::adoptHandle(texture->createView(&description)).as<ODXTextureView>()->shaderResourceDescription(view),
            ORIX_OK);
        EXPECT_EQ(view.ViewDimension, c.dimension) << "type " << c.type << ", layers " << c.layerCount;
    }
    // Views of both types can be created; the error comes only when the description is asked for.
    // A buffer is a known type without support here, while 9 is no type at all, hence the
    // different codes.
    full.type = ORIX_TEXTURE_TYPE_BUFFER;
    EXPECT_EQ(orix::adoptHandle(texture->createView(&full)).as<ODXTextureView>()->shaderResourceDescription(view),
        ORIX_UNIMPLEMENTED);
    full.type = 9;
    EXPECT_EQ(orix::adoptHandle(texture->createView(&full)).as<ODXTextureView>()->shaderResourceDescription(view),
        ORIX_INVALID_PARAMETER);
}

TEST_F(Descriptions, ConstantBufferViewsFitTheirRoundedSizeIntoTheResource)
{
    // The usage is the only thing that varies between the buffers. Both have a size of 100, so
    // different results below come from how large the resource behind them is.
    auto bufferOf = [&](orix_buffer_usage_mask usage) {
        const orix_buffer_description description{100, ORIX_HEAP_TYPE_DEVICE_LOCAL, usage, usage, 0, 0};
        return orix::adoptHandle(device->createBuffer(&description, nullptr));
    };
    D3D12_CONSTANT_BUFFER_VIEW_DESC view{};
    orix::ref<orix::buffer> uniform = bufferOf(ORIX_BUFFER_USAGE_UNIFORM_BUFFER);
    // Direct3D 12 wants constant buffer views in multiples of 256 bytes. 100 rounds up to 256,
    // which fits because the uniform buffer's resource was rounded up as well.
    ASSERT_EQ(uniform.as<ODXBuffer>()->constantBufferView(0, 100, view), ORIX_OK) << "a resource of 256 bytes";
    EXPECT_EQ(view.SizeInBytes, 256u);
    // 101 also rounds to 256 and would fit the resource, but it passes the buffer's own size of
    // 100. The requested range is therefore checked before rounding, and the rounded size against
    // the resource.
    EXPECT_EQ(uniform.as<ODXBuffer>()->constantBufferView(0, 101, view), ORIX_OUT_OF_BOUNDS);
    orix::ref<orix::buffer> vertices = bufferOf(ORIX_BUFFER_USAGE_VERTEX_BUFFER);
    EXPECT_EQ(vertices.as<ODXBuffer>()->constantBufferView(0, 100, view), ORIX_OUT_OF_BOUNDS)
        << "256 bytes would be read from a resource of 100";

    D3D12_INDEX_BUFFER_VIEW indices{};
    // An offset equal to the size is allowed and leaves 100 - 100 = 0 bytes. One byte further is
    // out of bounds.
    EXPECT_EQ(vertices.as<ODXBuffer>()->indexBufferView(100, 2, indices), ORIX_OK);
    EXPECT_EQ(indices.SizeInBytes, 0u);
    EXPECT_EQ(vertices.as<ODXBuffer>()->indexBufferView(101, 2, indices), ORIX_OUT_OF_BOUNDS);
    // The second argument is the index size in bytes, and 3 matches no index format.
    EXPECT_EQ(vertices.as<ODXBuffer>()->indexBufferView(0, 3, indices), ORIX_INVALID_PARAMETER);
}

// Strides and elements follow different rules over repeated calls: the strides of the last call
// replace the earlier set as a whole, while elements are appended.
TEST_F(Descriptions, ALaterAttributeCallReplacesTheStridesAndAddsElements)
{
    orix::ref<orix::vertex_layout> layout = orix::adoptHandle(device->createVertexLayout());
    const uint32_t firstStrides[] = {20, 12}, secondStrides[] = {32};
    const orix_vertex_attrib_description position{0, 0, ORIX_TEXTURE_FORMAT_R32G32B32_FLOAT, 0, 0};
    const orix_vertex_attrib_description color{0, 1, ORIX_TEXTURE_FORMAT_R32G32B32A32_FLOAT, 16, 0};
    ASSERT_EQ(layout->addVertexAttributeBindings(2, firstStrides, 1, &position), ORIX_OK);
    ASSERT_EQ(layout->addVertexAttributeBindings(1, secondStrides, 1, &color), ORIX_OK);
    const auto* odxLayout = layout.as<ODXVertexLayout>();
    EXPECT_EQ(odxLayout->bufferCount(), 1u);
    EXPECT_EQ(odxLayout->stride(0), 32u) << "not the first call's 20";
    // The second call passed one stride, so slot 1 no longer exists. Its old 12 must not survive,
    // and asking for it yields 0.
    EXPECT_EQ(odxLayout->stride(1), 0u) << "no stale stride of the first call";
    ASSERT_EQ(odxLayout->elements().size(), 2u);
    // SemanticName is a C string, so the text is compared, not the pointer.
    EXPECT_EQ(std::strcmp(odxLayout->elements()[1].SemanticName, "TEXCOORD"), 0);
    EXPECT_EQ(odxLayout->elements()[1].SemanticIndex, 1u);
    EXPECT_EQ(odxLayout->elements()[1].AlignedByteOffset, 16u);

    // A binding reads the stride of the call that counts.
    const orix_buffer_description description{
        128, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_VERTEX_BUFFER, ORIX_BUFFER_USAGE_VERTEX_BUFFER, 0, 0};
    orix::ref<orix::buffer> buffer = orix::adoptHandle(device->createBuffer(&description, nullptr));
    orix::ref<orix::vertex_binding> binding = orix::adoptHandle(device->createVertexBinding(layout));
    ASSERT_TRUE(buffer && binding);
    // Borrowing passes no ownership, so the buffer reference must stay alive while the handle is
    // in use. Its address serves as an array of one for the bind call.
    const orix_buffer handle = buffer.borrowHandle();
    ASSERT_EQ(binding->bindVertexBuffers(1, &handle), ORIX_OK);
    EXPECT_EQ(binding.as<ODXVertexBinding>()->views()[0].StrideInBytes, 32u);
}

TEST_F(Descriptions, BuilderDefaultsAndMappings)
{
    orix::ref<orix::pipeline_builder> builder = orix::adoptHandle(device->createPipelineBuilder());
    auto* odxBuilder = builder.as<ODXPipelineBuilder>();
    // A reference into the builder, taken once. Each check below sees the effect of the setter
    // before it without fetching the description again.
    const D3D12_GRAPHICS_PIPELINE_STATE_DESC& description = odxBuilder->description();
    EXPECT_EQ(description.NumRenderTargets, 1u);
    EXPECT_EQ(description.RTVFormats[0], DXGI_FORMAT_B8G8R8A8_UNORM);
    EXPECT_EQ(description.DSVFormat, DXGI_FORMAT_D24_UNORM_S8_UINT);
    // All bits are set because a zero sample mask would discard every sample.
    EXPECT_EQ(description.SampleMask, 0xFFFFFFFFu);
    EXPECT_EQ(description.RasterizerState.FrontCounterClockwise, TRUE);
    // Slot 7 is the last of the eight targets. Its full write mask shows that slots beyond the
    // single default target are prepared too.
    EXPECT_EQ(description.BlendState.RenderTarget[7].RenderTargetWriteMask, D3D12_COLOR_WRITE_ENABLE_ALL);

    EXPECT_EQ(builder->setCullMode(ORIX_CULL_MODE_BACK), ORIX_OK);
    EXPECT_EQ(description.RasterizerState.CullMode, D3D12_CULL_MODE_BACK);
    EXPECT_EQ(builder->setCullMode(ORIX_CULL_MODE_FRONT_AND_BACK), ORIX_OK);
    EXPECT_EQ(description.RasterizerState.CullMode, D3D12_CULL_MODE_NONE);
    EXPECT_EQ(builder->setPolygonMode(ORIX_POLYGON_MODE_WIREFRAME), ORIX_OK);
    EXPECT_EQ(description.RasterizerState.FillMode, D3D12_FILL_MODE_WIREFRAME);
    EXPECT_EQ(builder->setFrontFace(ORIX_FACE_WINDING_CLOCKWISE), ORIX_OK);
    EXPECT_EQ(description.RasterizerState.FrontCounterClockwise, FALSE);
    EXPECT_EQ(builder->setRenderTargetCount(3), ORIX_OK);
    // Raising the count gives the new slots a default format. Slot 3 lies past the count and stays
    // unknown, as Direct3D 12 requires of unused slots.
    EXPECT_EQ(description.RTVFormats[2], DXGI_FORMAT_R8G8B8A8_UNORM);
    EXPECT_EQ(description.RTVFormats[3], DXGI_FORMAT_UNKNOWN);
    // The first argument is a bit mask of targets: 0x2 has only bit 1 set, so only target 1
    // changes. Red 1 plus blue 4 gives 5, and target 0 keeps 15.
    EXPECT_EQ(builder->setColorMask(0x2, 1, 0, 1, 0), ORIX_OK);
    EXPECT_EQ(description.BlendState.RenderTarget[1].RenderTargetWriteMask, 5);
    EXPECT_EQ(description.BlendState.RenderTarget[0].RenderTargetWriteMask, 15);
    EXPECT_EQ(builder->setDepthState(1, 0, ORIX_COMPARE_FUNCTION_LESS_OR_EQUAL), ORIX_OK);
    EXPECT_EQ(description.DepthStencilState.DepthFunc, D3D12_COMPARISON_FUNC_LESS_EQUAL);
    // Depth testing is on with writes off, so the write mask must be zero while the function still
    // applies.
    EXPECT_EQ(description.DepthStencilState.DepthWriteMask, D3D12_DEPTH_WRITE_MASK_ZERO);
    EXPECT_EQ(builder->setStencilFrontFace(ORIX_STENCIL_OPERATION_INCREMENT_AND_WRAP, ORIX_STENCIL_OPERATION_INVERT,
                  ORIX_STENCIL_OPERATION_REPLACE, ORIX_COMPARE_FUNCTION_NOT_EQUAL),
        ORIX_OK);
    // D3D12_STENCIL_OP_INCR is the increment that wraps; the clamping one is INCR_SAT. The first
    // argument lands in the stencil-fail operation, the second in the depth-fail operation.
    EXPECT_EQ(description.DepthStencilState.FrontFace.StencilFailOp, D3D12_STENCIL_OP_INCR);
    EXPECT_EQ(description.DepthStencilState.FrontFace.StencilDepthFailOp, D3D12_STENCIL_OP_INVERT);
    EXPECT_EQ(description.DepthStencilState.FrontFace.StencilFunc, D3D12_COMPARISON_FUNC_NOT_EQUAL);
    EXPECT_EQ(builder->setPrimitiveType(ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP), ORIX_OK);
    // The pipeline state holds only the kind of primitive. Strip or list is set on the command
    // list, so a strip maps to the triangle type.
    EXPECT_EQ(description.PrimitiveTopologyType, D3D12_PRIMITIVE_TOPOLOGY_TYPE_TRIANGLE);
    EXPECT_EQ(builder->setSampleDescription(4, 0), ORIX_OK);
    // Asking for four samples must also switch on multisampling in the rasterizer state.
    EXPECT_EQ(description.RasterizerState.MultisampleEnable, TRUE);
}

} // namespace
