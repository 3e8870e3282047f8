// The asset's lists, element defaults, vertex bindings and the life of elements and assets.
#include "ModelAssetFixture.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;

// An element's index is its place in the asset's own list of that kind, so the first of ten nodes
// has 0 and the last has 9. The link back to the asset must not count as ownership; otherwise an
// asset and its elements would keep each other alive.
TEST(ModelAsset, ElementsKnowTheirPositionAndOnlyWeaklyTheirAsset)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    // Holds the last node made, which gives the test its own reference to that node once the asset
    // is gone.
    SharedPointer<ModelAssetNode> tenth;
    for (int i = 0; i < 10; ++i)
        tenth = asset->createNode();
    EXPECT_EQ(asset->nodeAt(0)->index, 0u);
    EXPECT_EQ(tenth->index, 9u);
    EXPECT_EQ(tenth->getModelAsset().get(), asset.get());
    // Ten nodes take indices 0 to 9, so 10 is the first one out of range. The whole message is
    // compared, its file and line part included.
    EXPECT_EQ(raisedBy([&] { asset->nodeAt(10); }), generatedCheckFailure);

    // Made by its own factory and not through an asset. Index 0 therefore doesn't prove that an
    // element is first in a list; only the asset link tells the two cases apart.
    SharedPointer<ModelAssetMeshPrimitive> primitive = ModelAssetMeshPrimitive::create();
    EXPECT_EQ(primitive->index, 0u);
    EXPECT_FALSE(primitive->getModelAsset());

    // The element outlives its asset: the asset goes with its last outside reference.
    asset.reset();
    // The link must come back empty here, not as a pointer to a destroyed asset.
    EXPECT_FALSE(tenth->getModelAsset());
}

TEST(ModelAsset, NewElementsHaveTheirDefaults)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    const SharedPointer<ModelAssetMetallicRoughnessMaterial> material = asset->createMetallicRoughnessMaterial();
    EXPECT_EQ(material->baseColorFactor, (Korvel::Graphics::Math::Float4{1, 1, 1, 1}));
    EXPECT_EQ(material->metallicFactor, 0.0f);
    EXPECT_EQ(material->roughnessFactor, 0.55f);
    EXPECT_EQ(material->alphaCutoff, 0.0f);
    EXPECT_EQ(material->alphaMode, ModelAssetAlphaMode::Opaque);
    EXPECT_FALSE(material->doubleSided);
    EXPECT_FALSE(material->baseColorTexture || material->normalTexture || material->emissiveTexture ||
                 material->occlusionTexture || material->metallicRoughnessTexture);

    const SharedPointer<ModelAssetNode> node = asset->createNode();
    const Korvel::Graphics::Math::Float3 point{1, 2, 3};
    // The matrix is checked by its effect: an identity transform leaves a point with three
    // different coordinates where it was. Scale, rotation and translation are separate fields and
    // are checked on their own below.
    EXPECT_EQ(node->transform.transformPosition(point), point);
    EXPECT_EQ(node->scale, (Korvel::Graphics::Math::Float3{1, 1, 1}));
    EXPECT_EQ(node->rotation, Korvel::Graphics::Math::Quaternion::identity());
    EXPECT_EQ(node->translation, (Korvel::Graphics::Math::Float3{0, 0, 0}));
    EXPECT_TRUE(node->children.isEmpty());
    EXPECT_FALSE(node->mesh || node->skin);
}

TEST(ModelAsset, GenericVertexBindingDescribesTheInterleavedVertex)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    const SharedPointer<ModelAssetBufferView> view = asset->createBufferView();
    // The call is static and gets only the view, so the asset that receives the new accessors and
    // binding is found through the view's weak link. The asset must still be alive at this point.
    const SharedPointer<ModelAssetVertexBinding> binding = ModelAsset::addGenericVertexBinding(view);

    struct Expected {
        std::uint64_t offset;
        PixelFormat::Number format;
        VertexAttributeLocation location;
    };
    // Each offset is the previous one plus the size of the previous format: 0 + 12 = 12, 12 + 12 =
    // 24, 24 + 8 = 32, 32 + 16 = 48. The last attribute ends at byte 64.
    const Expected expected[] = {
        {0, PixelFormat::R32G32B32_FLOAT, VertexAttributeLocation::Position},
        {12, PixelFormat::R32G32B32_FLOAT, VertexAttributeLocation::Normal},
        {24, PixelFormat::R32G32_FLOAT, VertexAttributeLocation::Texcoord0},
        {32, PixelFormat::R32G32B32A32_FLOAT, VertexAttributeLocation::Tangent4},
        {48, PixelFormat::R32G32B32A32_FLOAT, VertexAttributeLocation::Color},
    };
    // Both sizes are asserted, not just expected, because the loop below indexes five entries of
    // each list.
    ASSERT_EQ(binding->attributes.size(), 5u);
    ASSERT_EQ(asset->accessors.size(), 5u);
    for (std::uint64_t i = 0; i < 5; ++i) {
        const ModelAssetVertexAttribute& attribute = binding->attributes[i];
        EXPECT_EQ(attribute.location, expected[i].location) << i;
        EXPECT_EQ(attribute.accessor.get(), asset->accessorAt(i).get()) << i;
        EXPECT_EQ(attribute.accessor->byteOffset, expected[i].offset) << i;
        EXPECT_EQ(attribute.accessor->format, expected[i].format) << i;
        // The element count isn't derived from the view and stays zero until it is set.
        EXPECT_EQ(attribute.accessor->count, 0u) << i;
        EXPECT_EQ(attribute.accessor->bufferView.get(), view.get()) << i;
    }
    EXPECT_EQ(binding->getAccessorWithLocation(VertexAttributeLocation::Tangent4).get(),
        binding->attributes[3].accessor.get());
    EXPECT_FALSE(binding->getAccessorWithLocation(VertexAttributeLocation::Joints));
    EXPECT_EQ(asset->vertexBindings.size(), 1u);

    // Bounds are stored as four doubles whatever the format, so the unused fourth component stays
    // 0. Only the position accessor may change, which the untouched normal accessor shows.
    binding->setPositionBounds(Korvel::Graphics::Math::Box::minMax({-1, -2, -3}, {1, 2, 3}));
    EXPECT_EQ(binding->attributes[0].accessor->min, (std::array<double, 4>{-1, -2, -3, 0}));
    EXPECT_EQ(binding->attributes[0].accessor->max, (std::array<double, 4>{1, 2, 3, 0}));
    EXPECT_EQ(binding->attributes[1].accessor->max, (std::array<double, 4>{}));
}

TEST(ModelAsset, SortedAttributesGroupViewsAndOrderLocations)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    const SharedPointer<ModelAssetBufferView> views[] = {
        asset->createBufferView(), asset->createBufferView(), asset->createBufferView()};
    const SharedPointer<ModelAssetVertexBinding> binding = asset->createVertexBinding();
    // Longer than the lists that insertion alone sorts.
    for (int i = 0; i < 20; ++i) {
        // The locations run 0, 5, 2, 7, 4, 1, 6, 3 and then repeat, while the views repeat every
        // three. A pair of view and location would recur only after 24 steps, so the 20 records
        // are all different and arrive unsorted.
        const auto location = static_cast<VertexAttributeLocation>((i * 5) % 8);
        binding->addAttribute(views[i % 3], 0, PixelFormat::R32_FLOAT, location);
    }
    binding->sortAttributes();

    auto viewOf = [](const ModelAssetVertexAttribute& a) { return a.accessor->bufferView.get(); };
    std::vector<const ModelAssetBufferView*> seen;
    for (std::uint64_t i = 0; i < binding->attributes.size(); ++i) {
        const ModelAssetVertexAttribute& attribute = binding->attributes[i];
        if (seen.empty() || seen.back() != viewOf(attribute)) {
            // A change of view is allowed only towards a view not met before. The order A, A, B, A
            // would fail at the last A.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), viewOf(attribute)), 0) << "view records not adjacent";
            seen.push_back(viewOf(attribute));
        } else {
            // Reading i - 1 is valid: the first record finds the list empty and takes the other
            // branch.
            EXPECT_LE(binding->attributes[i - 1].location, attribute.location);
        }
    }
    // All three views must turn up, but which comes first is left open.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ModelAsset, TextureRolesMarkTheirImage)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    const SharedPointer<ModelAssetTexture> withoutImage = asset->createTexture();
    // A role set on a texture without an image must neither fail nor create an image.
    withoutImage->useAsNormalMap();
    EXPECT_FALSE(withoutImage->image);

    const SharedPointer<ModelAssetImage> image = asset->createImage();
    EXPECT_EQ(image->usage, ModelAssetImageUsage::Color);
    const SharedPointer<ModelAssetTexture> first = asset->createTexture();
    const SharedPointer<ModelAssetTexture> second = asset->createTexture();
    first->image = image;
    second->image = image;
    first->useAsLinearData();
    EXPECT_EQ(image->usage, ModelAssetImageUsage::Linear);
    // The usage lives on the shared image, so the latest call wins through whichever texture it
    // comes, even when it goes back to Color.
    second->useAsColor();
    EXPECT_EQ(image->usage, ModelAssetImageUsage::Color);
    first->useAsNormalMap();
    EXPECT_EQ(image->usage, ModelAssetImageUsage::NormalMap);
}

// Releasing each child from inside its parent's destructor would nest a million calls and exhaust
// the stack.
TEST(ModelAsset, DeepChainOfNodesIsReleasedWithoutRecursion)
{
    // Each node holds the next; only the first is held from outside.
    SharedPointer<ModelAssetNode> root = Korvel::Core::makeSharedObject<ModelAssetNode>();
    ModelAssetNode* last = root.get();
    for (int i = 0; i < 1'000'000; ++i) {
        SharedPointer<ModelAssetNode> child = Korvel::Core::makeSharedObject<ModelAssetNode>();
        // Taken before the move below gives the reference away. The node itself stays where it is,
        // owned by its parent's list.
        ModelAssetNode* next = child.get();
        last->children.add(std::move(child));
        last = next;
    }
    // A node still held elsewhere keeps its own children.
    SharedPointer<ModelAssetNode> kept = root->children[0]->children[0];
    // The release must stop at the third node, which has another holder. The 999,998 nodes below
    // it live on and go when that holder does, as a second long chain.
    root.reset();
    EXPECT_EQ(kept->children.size(), 1u);
    // A count of one shows that the released parent gave up its reference.
    EXPECT_EQ(kept.strongCount(), 1);
}

} // namespace
