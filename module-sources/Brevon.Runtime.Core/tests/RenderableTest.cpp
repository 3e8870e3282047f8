// Renderables draw their submeshes through the render context: depth overrides first, then per
// submesh the material, the vertex input and the draw.
#include "Brevon.Runtime.Core/testing/SpyRenderContext.hpp"

#include "Brevon.Runtime.Core/testing/EngineTestDevice.hpp"

#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/RenderableRenderObject.hpp"
#include "Brevon.Runtime.Core/SceneNodeRenderState.hpp"
#include "Brevon.Runtime.Core/WaterMaterial.hpp"
#include "Brevon.Runtime.Core/WaterRenderable.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brevon::Runtime::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a submesh that passes every check render makes, so that a test can spoil one property at
// a time. Without an index buffer, first is taken as the first vertex and count as the number of
// vertices.
MeshRenderableSubmesh submesh(
    const Core::SharedPointer<Material>& material, std::uint32_t first, std::uint32_t count, bool indexed = true)
{
    MeshRenderableSubmesh result;
    result.vertexBinding = Core::makeSharedObject<Driver::Testing::FakeVertexBinding>();
    result.vertexAttributeMask = 0x1F;
    // The index offset and size below are set either way; the missing buffer alone turns the draw
    // into drawArrays.
    if (indexed)
        result.indexBuffer =
            Core::makeSharedObject<MemoryBuffer>(Driver::BufferDescription{64, {}, 0, 0, 0, 4}, nullptr);
    result.indexBufferOffset = 8;
    result.indexSize = 4;
    result.material = material;
    result.firstIndex = first;
    result.indexCount = count;
    return result;
}

class RenderableTest : public testing::Test {
protected:
    Log take() { return std::exchange(log, {}); }

    Log log;
    SpyContext context{&log};
    // Shared by the submeshes of a test, so repeated visits in the log concern one and the same
    // object.
    Core::SharedPointer<Material> material = Core::makeSharedObject<MetallicRoughnessMaterial>();
};

TEST_F(RenderableTest, SubmeshesDrawIndexedOrFromTheirFirstVertex)
{
    auto mesh = MeshRenderable::create();
    mesh->submeshes.add(submesh(material, 6, 36));
    mesh->submeshes.add(submesh(material, 10, 3, false));
    mesh->render(context);
    // The first submesh draws 36 indices starting at index 6, the second 3 vertices starting at
    // vertex 10. The depth state is pushed once for the whole mesh, while the shared material is
    // visited for each of the two submeshes.
    EXPECT_THAT(take(), ElementsAre("depth write off", "depth test off", "visit metallic roughness", "vertex binding",
                            "index buffer 8,4", "topology 5", "drawElements 36,1,6,0,0", "visit metallic roughness",
                            "vertex binding", "topology 5", "drawArrays 3,1,10,0"));
    // The mask of the submesh ends up in the context, where the questions about skinning, colors
    // and tangents read it.
    EXPECT_EQ(context.vertexAttributeMask, 0x1Fu);
}

TEST_F(RenderableTest, SubmeshesWithoutMaterialVerticesOrCountOrDeclinedAreSkipped)
{
    auto mesh = MeshRenderable::create();
    mesh->submeshes.add(submesh({}, 0, 3));
    // Starts from a drawable submesh and takes away only the vertex binding, so nothing else can
    // be the reason for skipping it.
    MeshRenderableSubmesh unbound = submesh(material, 0, 3);
    unbound.vertexBinding.reset();
    mesh->submeshes.add(unbound);
    mesh->submeshes.add(submesh(material, 0, 0));
    mesh->submeshes.add(submesh(material, 0, 3)); // declined below
    mesh->submeshes.add(submesh(material, 3, 3));
    // Applies to the first material visited. The three submeshes before it are skipped without a
    // visit, so it is the fourth that gets declined.
    context.declined = 1;
    mesh->render(context);
    // Five submeshes leave two visits and one draw: the first visit is the declined one, the
    // second belongs to the last submesh, which draws 3 indices from index 3. A declined submesh
    // does not end the loop.
    EXPECT_THAT(
        take(), ElementsAre("depth write off", "depth test off", "visit metallic roughness", "visit metallic roughness",
                    "vertex binding", "index buffer 8,4", "topology 5", "drawElements 3,1,3,0,0"));

    // Nothing to draw: not even the depth state is touched.
    MeshRenderable::create()->render(context);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(RenderableTest, EachRenderableAppliesItsOwnDepthOverrides)
{
    context.setDepthWrite(DepthMode::On);
    context.setDepthTest(DepthMode::On);
    take();
    auto sky = MeshRenderable::create();
    sky->disableDepthTestAndWrite();
    auto plain = MeshRenderable::create();
    sky->applyRenderState(context);
    plain->applyRenderState(context);
    // The plain mesh has no overrides of its own, yet it must push the base modes again; otherwise
    // it would be drawn with the depth state the sky left behind.
    EXPECT_THAT(take(), ElementsAre("depth write off", "depth test off", "depth write on", "depth test on"));
    auto overlay = MeshRenderable::create();
    overlay->disableDepthWrite();
    overlay->applyRenderState(context);
    // Only depth writing is overridden. The depth test is still pushed, with its base value.
    EXPECT_THAT(take(), ElementsAre("depth write off", "depth test on"));
}

TEST_F(RenderableTest, MeshesGiveOneRenderObjectThePlainRenderableNone)
{
    auto state = SceneNodeRenderState::create();
    auto mesh = MeshRenderable::create();
    mesh->boundingBox = Math::Box::minMax({-1, -2, -3}, {1, 2, 3});
    auto objects = mesh->createRenderObjects(state);
    // The cast below needs an element to refer to, so a wrong count has to end the test here.
    ASSERT_EQ(objects.size(), 1u);
    // The static cast is unchecked: it relies on a mesh creating this very type of render object.
    auto& object = static_cast<RenderableRenderObject&>(*objects[0]);
    EXPECT_TRUE(object.isRenderable());
    EXPECT_FALSE(object.isLightSource());
    EXPECT_EQ(object.renderable, mesh);
    EXPECT_EQ(object.renderState, state);
    EXPECT_EQ(object.localBoundingBox, mesh->boundingBox);
    // A new object starts stale, so its world data must not be used before an update.
    EXPECT_FALSE(object.upToDate);
    // The base class has nothing to draw and therefore gives no render objects.
    EXPECT_TRUE(Renderable::create()->createRenderObjects(state).isEmpty());
}

TEST_F(RenderableTest, WaterBindsItsWavesThenDrawsItsMesh)
{
    auto water = WaterRenderable::create();
    auto mesh = MeshRenderable::create();
    mesh->boundingBox = Math::Box::minMax({-10, 0, -10}, {10, 0, 10});
    mesh->submeshes.add(submesh(WaterMaterial::createAndBind({}), 0, 6));
    water->setMeshRenderable(mesh);
    // The water takes over the box its mesh has at this moment, which is why the box is set before
    // the mesh is handed over.
    EXPECT_EQ(water->boundingBox, mesh->boundingBox);
    water->depthWriteMode = DepthMode::On; // its own modes are not applied by render

    water->render(context);
    // The waves are bound first because the mesh draws with them. The depth lines come from the
    // mesh, so depth writing is pushed as off although the water's own mode is On.
    EXPECT_THAT(take(), ElementsAre("use 192", "upload 192", "depth write off", "depth test off", "visit water",
                            "vertex binding", "index buffer 8,4", "topology 5", "drawElements 6,1,0,0,0"));
    context.answer = false; // the waves cannot be bound: nothing is drawn
    water->render(context);
    // Binding the waves was still attempted, but its failure ends render before the mesh pushes
    // even its depth state.
    EXPECT_THAT(take(), ElementsAre("use 192", "upload 192"));
}

TEST_F(RenderableTest, WaveSettersWriteOneHarmonicAndRefuseIndicesBeyondFive)
{
    auto water = WaterRenderable::create();
    water->setRadialWave(0, 0.5f, 2.0f, {1, 2});
    // Overwrites harmonic 0 with a value that differs in all its fields, so the checks below would
    // notice a field kept from the radial wave, such as amplitude 0.5 or center (1, 2).
    water->setDirectionalWave(0, 0.25f, 3.0f, {0, 1});
    const WaterDeformationStateHarmonic& first = water->deformationState.harmonics[0];
    EXPECT_EQ(first.isRadial, 0u);
    EXPECT_EQ(first.amplitude, 0.25f);
    EXPECT_EQ(first.frequency, 3.0f);
    EXPECT_EQ(first.centerOrDirection, (Math::Float2{0, 1}));
    // 4 is the last valid index.
    water->setRadialWave(4, 1.0f, 1.0f, {5, 5});
    EXPECT_EQ(water->deformationState.harmonics[4].isRadial, 1u);

    // Compared byte by byte after the throw: a refused index must leave all the harmonics as they
    // were.
    const WaterDeformationState before = water->deformationState;
    EXPECT_THROW(water->setRadialWave(5, 1.0f, 1.0f, {}), Core::IndexOutOfBounds);
    EXPECT_EQ(std::memcmp(&before, &water->deformationState, sizeof before), 0);
}

} // namespace
} // namespace Brevon::Runtime::Testing
