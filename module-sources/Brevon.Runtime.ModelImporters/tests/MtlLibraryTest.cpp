// MTL libraries: the keys that set a material, textures shared by file name, libraries read
// again and names defined twice.
#include "ObjFixture.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;
using Korvel::Graphics::Math::Float4;

const ModelAssetMetallicRoughnessMaterial& material(const ObjImport& obj, std::uint64_t index)
{
    return *obj.asset->materialAt(index);
}

TEST(MtlLibrary, KeysSetColourRoughnessAndTextures)
{
    ObjImport obj({{"model.obj", "mtllib lib.mtl\n"},
        {"lib.mtl", "Kd 0 1 0\nNs 10\nmap_Kd early.png\n" // before any newmtl: ignored
                    "newmtl a\nKd 1 0 0\nKa 1 1 1\nd 0.5\nillum 2\nunknown 3\n"
                    "newmtl b\nNs 500\nKd 0.5\nmap_Kd t.png\nbump n.png\n"
                    "newmtl c # comment\nmap_Kd t.png\nbump t.png\nNs -5\n"
                    "newmtl d\nNs 250\nmap_Kd\nbump\n"
                    "newmtl e\nNs 4000\n"}});
    ASSERT_EQ(obj.asset->materials.size(), 5u);
    const auto& a = material(obj, 0);
    EXPECT_EQ(a.name.view(), "a");
    EXPECT_EQ(a.baseColorFactor, (Float4{1, 0, 0, 1}));
    EXPECT_EQ(a.roughnessFactor, 0.55f);
    EXPECT_EQ(a.metallicFactor, 0.0f);
    EXPECT_FALSE(a.baseColorTexture);

    const auto& b = material(obj, 1);
    EXPECT_EQ(b.baseColorFactor, (Float4{0.5f, 0, 0, 1}));
    EXPECT_EQ(b.roughnessFactor, 0.5f);
    ASSERT_TRUE(b.baseColorTexture && b.normalTexture);
    EXPECT_EQ(b.baseColorTexture->image->uri.view(), "t.png");
    EXPECT_EQ(b.normalTexture->image->usage, ModelAssetImageUsage::NormalMap);

    // One texture per file name, shared; the role named last decides the image's usage.
    const auto& c = material(obj, 2);
    EXPECT_EQ(c.name.view(), "c");
    EXPECT_EQ(c.baseColorTexture.get(), b.baseColorTexture.get());
    EXPECT_EQ(c.normalTexture.get(), c.baseColorTexture.get());
    EXPECT_EQ(c.baseColorTexture->image->usage, ModelAssetImageUsage::NormalMap);
    EXPECT_EQ(c.roughnessFactor, 1.0f);
    EXPECT_EQ(obj.asset->textures.size(), 2u);
    EXPECT_EQ(obj.asset->images.size(), 2u);
    EXPECT_TRUE(obj.asset->imageAt(0)->mimeType.isEmpty());
    EXPECT_FALSE(obj.asset->textureAt(0)->sampler);

    EXPECT_EQ(material(obj, 3).roughnessFactor, 0.75f);
    EXPECT_FALSE(material(obj, 3).baseColorTexture || material(obj, 3).normalTexture);
    EXPECT_EQ(material(obj, 4).roughnessFactor, 0.0f);
}

TEST(MtlLibrary, LaterDefinitionsOfANameWin)
{
    ObjImport obj({{"model.obj", "mtllib lib.mtl\nmtllib lib.mtl\nmtllib missing.mtl\no first\n"
                                 "v 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\no next\nf 1 2 3\n"},
        {"lib.mtl", "newmtl m\nKd 1 0 0\nnewmtl m\nKd 0 0 1\nnewmtl\nKd 0 1 0\n"}});
    // The library is read twice: every material is made again.
    ASSERT_EQ(obj.asset->materials.size(), 6u);
    EXPECT_EQ(obj.primitive(0, 0).material.get(), obj.asset->materialAt(4).get());
    EXPECT_EQ(obj.primitive(0, 0).material->baseColorFactor, (Float4{0, 0, 1, 1}));
    // Faces outside any "usemtl" ask for the empty name, which a nameless "newmtl" defines.
    EXPECT_EQ(obj.primitive(1, 0).material.get(), obj.asset->materialAt(5).get());
}

} // namespace
