// The material renderer's choices on the software device: the shader variant for the vertex
// format, material and pass kind; blending and culling per material; material and deformation
// state on first use.
#include "Brevon.SceneRenderingPipeline.Forward/MetallicRoughnessMaterialRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardPipelineFixture.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/SkyboxMaterial.hpp"
#include "Brevon.Runtime.Core/WaterMaterial.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftBuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShader.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace Brevon::Forward {
namespace {

namespace Soft = Korvel::Graphics::Driver::SoftRenderer;
using Runtime::RenderPassKind;
namespace Bit = Runtime::VertexAttributeBit;

// The attributes that every case of the variant table has; each case adds colour, tangents or
// joints to them.
constexpr std::uint32_t basic = Bit::Position | Bit::Texcoord0 | Bit::Normal;

// Renderers made by context() all write to the one tracker of the test, and the tests read the
// chosen stages and the cull mode back from that tracker's pipeline description. So what a test
// sees is the state left by the last call on any renderer it made.
class MaterialRenderer : public Testing::ForwardPipelineFixture {
protected:
    // A pass context that culls back faces, as the geometry passes do.
    std::unique_ptr<MetallicRoughnessMaterialRenderer> context(RenderPassKind kind)
    {
        // The pass kind is fixed at construction, so a test that covers several kinds makes one
        // renderer for each. Culling starts at Back so that a later None can be told apart as a
        // material's doing.
        auto renderer = std::make_unique<MetallicRoughnessMaterialRenderer>(tracker, kind, *pipeline);
        renderer->setCullMode(Driver::CullMode::Back);
        return renderer;
    }

    // Gives the entry point's name without the common namespace, so
    // "Brevon::Shaders::SkyMaterialShaders::vertex" becomes "SkyMaterialShaders::vertex". The
    // prefix is cut by its length of 17 characters and not compared.
    std::string stageName(const Core::SharedPointer<Driver::ShaderStageHandle>& stage) const
    {
        const std::string prefix = "Brevon::Shaders::";
        // The cast of a null pointer gives null, so a pipeline without a fragment stage ends up as
        // the empty string. The depth-only case without alpha test relies on this.
        auto* soft = dynamic_cast<Soft::SoftShaderStageHandle*>(stage.get());
        return soft != nullptr ? std::string(soft->entryPoint.name).substr(prefix.size()) : "";
    }
    std::string vertexStage() const { return stageName(tracker->graphicsPipelineDescription().vertexStage); }
    std::string fragmentStage() const { return stageName(tracker->graphicsPipelineDescription().fragmentStage); }

    // This initializer runs while the fixture is being constructed, ahead of SetUp, so the device
    // has to exist once the base class is constructed.
    Core::SharedPointer<Driver::StateTracker> tracker = device->createStateTracker(
        Driver::CommandListType::Direct, device->createCommandAllocator(Driver::CommandListType::Direct, {}));
};

TEST_F(MaterialRenderer, VariantsFollowTheVertexFormatTheMaterialAndThePass)
{
    const auto plain = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
    const auto alphaTested = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
    // A cutoff above zero is what makes this material alpha tested; it is otherwise the same as
    // the plain one.
    alphaTested->stateData.alphaCutoff = 0.5f;
    const auto normalMapped = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
    // A normal texture alone does not select normal mapping. The cases below pair this material
    // with and without tangents to show that both are needed.
    normalMapped->normalTexture = cache().flatNormalTexture();
    // Each row gives the inputs of the choice and the two stage names expected from it. In the
    // vertex names the third flag follows the tangents, except in the depth-only pass, which drops
    // it. In the fragment names the third flag is true just for the shaded case that has both
    // tangents and a normal texture: tangents with the plain material give false, and so does the
    // texture without tangents.
    const struct {
        RenderPassKind kind;
        std::uint32_t attributes;
        bool skinningBound;
        Core::SharedPointer<Runtime::MetallicRoughnessMaterial> material;
        const char* vertex;
        const char* fragment;
    } cases[] = {
        {RenderPassKind::Shaded, basic | Bit::Color | Bit::Joints | Bit::Weights, true, plain,
            "MetallicRoughnessMaterialShaders(true,true,false)::vertex",
            "MetallicRoughnessMaterialShaders(false,false,false)::fragment"},
        // Tangents are not read in shadow maps; no fragment stage without an alpha test.
        {RenderPassKind::DepthOnly, basic | Bit::Color | Bit::Tangent4 | Bit::Joints | Bit::Weights, true, plain,
            "MetallicRoughnessMaterialShaders(true,true,false)::vertex", ""},
        {RenderPassKind::DepthOnly, basic, false, alphaTested,
            "MetallicRoughnessMaterialShaders(false,false,false)::vertex",
            "MetallicRoughnessMaterialShaders(false,false,false)::alphaTestingFragment"},
        // Joints without bound matrices are not skinned.
        {RenderPassKind::Shaded, basic | Bit::Tangent4 | Bit::Joints | Bit::Weights, false, plain,
            "MetallicRoughnessMaterialShaders(false,false,true)::vertex",
            "MetallicRoughnessMaterialShaders(false,false,false)::fragment"},
        {RenderPassKind::Shaded, basic | Bit::Tangent4, false, normalMapped,
            "MetallicRoughnessMaterialShaders(false,false,true)::vertex",
            "MetallicRoughnessMaterialShaders(false,false,true)::fragment"},
        {RenderPassKind::Shaded, basic, false, normalMapped,
            "MetallicRoughnessMaterialShaders(false,false,false)::vertex",
            "MetallicRoughnessMaterialShaders(false,false,false)::fragment"},
        {RenderPassKind::SurfaceNormals, basic | Bit::Tangent4, false, normalMapped,
            "MetallicRoughnessMaterialShaders(false,false,true)::vertex",
            "MetallicRoughnessMaterialShaders(false,false,false)::surfaceNormalValueFragment"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.vertex) + " / " + entry.fragment);
        // A new renderer for each case keeps the material and flags of the case before from
        // influencing the choice.
        const auto pass = context(entry.kind);
        MetallicRoughnessMaterialRenderer& renderer = *pass;
        // The mask and the skinning flag have to be set before useMaterial, because that call
        // picks the shader variant from them. Here they are written directly, without a mesh or
        // joint matrices behind them.
        renderer.vertexAttributeMask = entry.attributes;
        renderer.skinningStateBound = entry.skinningBound;
        ASSERT_TRUE(renderer.useMaterial(entry.material));
        EXPECT_EQ(vertexStage(), entry.vertex);
        EXPECT_EQ(fragmentStage(), entry.fragment);
    }
}

// The first half shows that a refused material leaves no trace in the renderer; the second uses
// all three kinds of material one after the other in a single shaded pass, so each has to replace
// the stages of the one before.
TEST_F(MaterialRenderer, TransparentSkyAndWaterMaterialsAreOnlyShaded)
{
    const auto transparent = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
    transparent->hasAlphaBlending = true;
    const auto sky = Runtime::SkyboxMaterial::createAndBind(engine);
    const auto water = Runtime::WaterMaterial::createAndBind(engine);
    for (RenderPassKind kind : {RenderPassKind::DepthOnly, RenderPassKind::SurfaceNormals}) {
        const auto pass = context(kind);
        MetallicRoughnessMaterialRenderer& renderer = *pass;
        EXPECT_FALSE(renderer.useMaterial(transparent));
        EXPECT_FALSE(renderer.useMaterial(sky));
        EXPECT_FALSE(renderer.useMaterial(water));
        // Checked after all three refusals: returning false must go with not recording the
        // material as current, or a later draw could take it for usable.
        EXPECT_FALSE(renderer.currentMaterial);
    }
    const auto pass = context(RenderPassKind::Shaded);
    MetallicRoughnessMaterialRenderer& renderer = *pass;
    ASSERT_TRUE(renderer.useMaterial(transparent));
    // The expected state is built from the blending mode and compared by value, so the test
    // follows the mode's definition instead of repeating its factors.
    const Raster::BlendingState premultiplied =
        Raster::blendingStateForMode(Raster::BlendingMode::PremultipliedAlphaAlphaAdded);
    // Checked while the transparent material is still the current one, since the override belongs
    // to the material in use.
    EXPECT_TRUE(renderer.blendingOverridden);
    EXPECT_EQ(renderer.overriddenBlending, premultiplied);
    ASSERT_TRUE(renderer.useMaterial(sky));
    EXPECT_EQ(vertexStage(), "SkyMaterialShaders::vertex");
    EXPECT_EQ(fragmentStage(), "SkyMaterialShaders::fragment");
    // The binding is created by the first use; nothing in the test asks for it separately.
    EXPECT_TRUE(sky->stateBinding);
    ASSERT_TRUE(renderer.useMaterial(water));
    EXPECT_EQ(vertexStage(), "WaterMaterialShaders::vertex");
    EXPECT_EQ(fragmentStage(), "WaterMaterialShaders::fragment");
    // The context started with Back, so None means that the renderer changed the culling for a
    // material and did not leave the pass's setting in place.
    EXPECT_EQ(tracker->graphicsPipelineDescription().cullMode, Driver::CullMode::None);
}

TEST_F(MaterialRenderer, DoubleSidedCullingLastsWhileTheMaterialIsCurrent)
{
    const auto doubleSided = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
    doubleSided->doubleSided = true;
    const auto pass = context(RenderPassKind::Shaded);
    MetallicRoughnessMaterialRenderer& renderer = *pass;
    ASSERT_TRUE(renderer.useMaterial(doubleSided));
    EXPECT_EQ(tracker->graphicsPipelineDescription().cullMode, Driver::CullMode::None);
    // Dropping the material has to bring back the cull mode of the pass, here the Back set in
    // context(). Without that, a double-sided material would switch off culling for whatever is
    // drawn after it.
    renderer.reset();
    EXPECT_EQ(tracker->graphicsPipelineDescription().cullMode, Driver::CullMode::Back);
}

// The state buffer belongs to the material and is filled when a renderer first uses it. A change
// made afterwards does not reach the buffer, and this test fixes that behaviour: the second colour
// is set but the first one is still stored.
TEST_F(MaterialRenderer, MaterialStateIsCopiedOnceAtTheFirstDraw)
{
    const auto material = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
    material->setBaseColor({0.25f, 0.5f, 0.75f, 1.0f});
    {
        // The inner scope ends the first renderer before the colour changes. The second one then
        // starts with no current material, so it cannot pass simply by noticing that the same
        // material is set again.
        const auto pass = context(RenderPassKind::Shaded);
        MetallicRoughnessMaterialRenderer& renderer = *pass;
        ASSERT_TRUE(renderer.useMaterial(material));
    }
    ASSERT_TRUE(material->stateBuffer);
    // Kept so that the second use can be shown to take the same binding object and not an equal
    // new one.
    const auto binding = material->stateBinding;
    material->setBaseColor({1.0f, 0.0f, 0.0f, 1.0f});
    const auto pass = context(RenderPassKind::Shaded);
    MetallicRoughnessMaterialRenderer& renderer = *pass;
    ASSERT_TRUE(renderer.useMaterial(material));
    EXPECT_EQ(material->stateBinding, binding);
    Runtime::MetallicRoughnessMaterialStateData stored;
    // The software device keeps buffer contents in host memory, so the uploaded block can be
    // copied out and read as the C++ struct. The albedo has to be the colour from before the first
    // use, not (1, 0, 0, 1).
    std::memcpy(&stored, static_cast<Soft::SoftBuffer&>(*material->stateBuffer).data(), sizeof stored);
    EXPECT_EQ(stored.albedo, (Math::Float4{0.25f, 0.5f, 0.75f, 1.0f}));
}

// Two policies are compared. Object state gets a buffer of the size asked for, which grows when a
// larger block arrives; skinning state gets room for the full joint block from the start, however
// few joints are passed.
TEST_F(MaterialRenderer, DeformationBuffersGrowAndSkinningHoldsTheWholeBlock)
{
    const auto pass = context(RenderPassKind::Shaded);
    MetallicRoughnessMaterialRenderer& renderer = *pass;
    Runtime::FrameBufferedStateBlock waves;
    const std::uint8_t small[64] = {1};
    std::uint8_t large[256] = {};
    // Marks the last byte, at index 255, which lies beyond the first buffer's 64 bytes. Finding
    // the 7 there proves that the whole larger block was uploaded, not just the part that would
    // have fitted before.
    large[255] = 7;
    ASSERT_TRUE(renderer.useObjectState(small, sizeof small, waves));
    EXPECT_EQ(waves.buffers.slots[0]->getSize(), 64u);
    // Remembered before the growth. The buffer goes from 64 to 256 bytes while the binding stays
    // the same object, so whoever holds the binding need not fetch it again.
    const auto binding = waves.bindings.slots[0];
    ASSERT_TRUE(renderer.useObjectState(large, sizeof large, waves));
    EXPECT_EQ(waves.buffers.current()->getSize(), 256u);
    EXPECT_EQ(waves.bindings.slots[0], binding);
    EXPECT_EQ(static_cast<Soft::SoftBuffer&>(*waves.buffers.current()).data()[255], 7);

    Runtime::FrameBufferedStateBlock skin;
    // More joints than the block holds, so one array serves both the short upload and the clamped
    // one.
    std::vector<Math::Float4x4> joints(300, Math::Float4x4::identity());
    ASSERT_TRUE(renderer.useSkinningState(joints.data(), 2, skin));
    // Two joints take 2 x 64 = 128 bytes, yet the buffer has 16384 = 256 x 64, the size of the
    // whole block. A shader that declares the full array therefore has all of it behind the
    // binding.
    EXPECT_EQ(skin.buffers.current()->getSize(), 16384u);
    // The same flag that the variant test sets by hand. It turns true through useSkinningState,
    // and with it joint attributes start to select a skinned vertex shader.
    EXPECT_TRUE(renderer.skinningStateBound);
    // Unclamped, 300 joints would need 300 x 64 = 19200 bytes, more than the block's 16384.
    ASSERT_TRUE(renderer.useSkinningState(joints.data(), 300, skin)); // clamped to 256
    EXPECT_EQ(skin.buffers.current()->getSize(), 16384u);
}

} // namespace
} // namespace Brevon::Forward
