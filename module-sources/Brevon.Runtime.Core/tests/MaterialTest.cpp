// Materials: their defaults, the resource cache's textures standing in for missing ones, and
// the visit of accept.
#include "Brevon.Runtime.Core/testing/SoftEngineFixture.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/SkyboxMaterial.hpp"
#include "Brevon.Runtime.Core/WaterMaterial.hpp"

#include <gmock/gmock.h>

#include <string>

namespace Brevon::Runtime::Testing {
namespace {

using MaterialTest = SoftEngineFixture;

class AnsweringVisitor : public MaterialVisitor {
public:
    bool visitMetallicRoughnessMaterial(MetallicRoughnessMaterial&) override { return visit("metallic roughness"); }
    bool visitSkyboxMaterial(SkyboxMaterial&) override { return visit("skybox"); }
    bool visitWaterMaterial(WaterMaterial&) override { return visit("water"); }
    // The three visits end here, so one object can both record which visit was called and return
    // an answer chosen by the test.
    bool visit(const char* what)
    {
        visited = what;
        return answer;
    }
    bool answer = false;
    std::string visited;
};

TEST_F(MaterialTest, AFreshMaterialUsesTheDefaultTextures)
{
    // The getters do not return the texture members as they are: an empty member is replaced by a
    // default from the engine's cache, white for most and the flat normal map for normals.
    auto material = MetallicRoughnessMaterial::createAndBind(engine);
    EXPECT_EQ(material->engine, engine);
    EXPECT_FALSE(material->usesAlphaTesting());
    EXPECT_EQ(material->stateData.albedo, Math::Float4::ones());
    EXPECT_EQ(material->stateData.roughnessFactor, 0.55f);
    EXPECT_EQ(material->getBaseColorTexture(), cache().whiteTexture());
    EXPECT_EQ(material->getNormalTexture(), cache().flatNormalTexture());
    EXPECT_EQ(material->getEmissiveTexture(), cache().whiteTexture());
    EXPECT_EQ(material->getOcclusionTexture(), cache().whiteTexture());
    EXPECT_EQ(material->getMetallicRoughnessTexture(), cache().whiteTexture());

    // A texture set on the material wins over the default. The checker is used because it differs
    // from the flat normal map it replaces.
    material->normalTexture = cache().checkerTexture();
    // Alpha testing has no switch of its own here; a cutoff of 0.5 is enough to turn it on.
    material->stateData.alphaCutoff = 0.5f;
    EXPECT_EQ(material->getNormalTexture(), cache().checkerTexture());
    EXPECT_TRUE(material->usesAlphaTesting());

    // Unbound: no cache to take defaults from.
    auto unbound = Core::makeSharedObject<MetallicRoughnessMaterial>();
    // The getter has to cope with a missing engine: it returns an empty pointer and does not reach
    // for a cache.
    EXPECT_FALSE(unbound->getBaseColorTexture());
}

TEST_F(MaterialTest, WaterStartsBlackAndSmoothAndItsSettersChangeOneField)
{
    auto water = WaterMaterial::createAndBind(engine);
    EXPECT_EQ(water->stateData.albedo, (Math::Float4{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(water->stateData.roughnessFactor, 0.0f);
    // The other fields are read again after the call, because a setter that rebuilt the whole
    // state would bring back defaults such as white albedo.
    water->setRoughnessFactor(0.02f);
    EXPECT_EQ(water->stateData.roughnessFactor, 0.02f);
    EXPECT_EQ(water->stateData.albedo, (Math::Float4{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(water->stateData.metallicFactor, 0.0f);
    water->setBaseColor({0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(water->stateData.albedo, (Math::Float4{0.1f, 0.2f, 0.3f, 1.0f}));
}

TEST_F(MaterialTest, ASkyWithoutCubeMapSamplesTheWhiteCube)
{
    auto sky = SkyboxMaterial::createAndBind(engine);
    // The failed load leaves no usable texture, so the sky falls back to the white cube and there
    // is still something to sample.
    sky->skyTexture = cache().loadCubeTexture(Core::FileReference()); // fails: empty
    EXPECT_EQ(sky->getTexture(), cache().whiteCubeTexture());
    // The black cube is a different object from the fallback, so the check shows that a texture
    // which was set is really used.
    sky->skyTexture = cache().getBlackCubeTexture();
    EXPECT_EQ(sky->getTexture(), cache().getBlackCubeTexture());
}

TEST_F(MaterialTest, AcceptCallsTheVisitOfTheClassAndAnswersWhatItAnswers)
{
    // The order must match the expected names below, since both arrays are read with the same
    // index.
    Core::SharedPointer<Material> materials[] = {MetallicRoughnessMaterial::createAndBind(engine),
        SkyboxMaterial::createAndBind(engine), WaterMaterial::createAndBind(engine)};
    const char* expected[] = {"metallic roughness", "skybox", "water"};
    AnsweringVisitor visitor;
    for (int i = 0; i < 3; ++i) {
        // Both answers are tried, so an accept that returned a fixed value would fail in one of
        // the two rounds.
        for (bool answer : {false, true}) {
            visitor.answer = answer;
            // The call goes through the Material base, so the class of the object picks the visit.
            // In the first round visited still holds the name from the material before, which
            // exposes an accept that calls nothing.
            EXPECT_EQ(materials[i]->accept(visitor), answer);
            EXPECT_EQ(visitor.visited, expected[i]);
        }
    }
}

} // namespace
} // namespace Brevon::Runtime::Testing
