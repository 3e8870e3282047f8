// Joint numbering of skins: with and without a skeleton root, shared joints, repeated joints,
// and hierarchies that are not forests.
#include "ModelAssetFixture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;

struct Hierarchy {
    Hierarchy() = default;
    // A copy would share the same nodes, and its destructor would clear the children of the
    // original's hierarchy.
    Hierarchy(const Hierarchy&) = delete;

    SharedPointer<ModelAsset> asset = ModelAsset::create();
    std::map<std::string, SharedPointer<ModelAssetNode>> nodes;

    // Links may form cycles, which strong references would keep alive.
    ~Hierarchy()
    {
        for (auto& [name, node] : nodes)
            node->children.clear();
    }

    SharedPointer<ModelAssetNode> node(const std::string& name)
    {
        // Looking up a new name inserts a null pointer, and the reference lets the assignment
        // below fill that map entry. The first mention of a name thus creates its node and later
        // mentions return the same one.
        SharedPointer<ModelAssetNode>& node = nodes[name];
        if (!node)
            node = asset->createNode();
        return node;
    }
    void link(const std::string& parent, const std::string& child) { node(parent)->children.add(node(child)); }
    SharedPointer<ModelAssetSkin> skin(std::initializer_list<const char*> joints, const char* skeleton = nullptr)
    {
        SharedPointer<ModelAssetSkin> skin = asset->createSkin();
        for (const char* joint : joints)
            skin->joints.add(node(joint));
        if (skeleton)
            skin->skeleton = node(skeleton);
        return skin;
    }
    std::pair<std::int64_t, std::int64_t> indices(const std::string& name)
    {
        // Uses at, so a misspelt name throws instead of quietly creating a node with default
        // indices.
        return {nodes.at(name)->jointIndex, nodes.at(name)->parentJointIndex};
    }
};

using Numbering = std::pair<std::int64_t, std::int64_t>; // joint index, parent joint index

// R -> (A -> B -> C), D
void linkRootedHierarchy(Hierarchy& h)
{
    h.link("R", "A");
    h.link("R", "D");
    h.link("A", "B");
    h.link("B", "C");
}

TEST(Skeleton, JointsNumberedFromTheSkeletonRootInPreOrder)
{
    Hierarchy h;
    linkRootedHierarchy(h);
    // The list order C, A, B has no effect here: the walk from R meets A, then B, then C, giving
    // 0, 1, 2. R is not in the list, so A has no parent joint and gets -1.
    h.skin({"C", "A", "B"}, "R")->computeJointIndices();
    EXPECT_EQ(h.indices("A"), Numbering(0, -1));
    EXPECT_EQ(h.indices("B"), Numbering(1, 0));
    EXPECT_EQ(h.indices("C"), Numbering(2, 1));
    EXPECT_FALSE(h.nodes.at("D")->isJoint);
    EXPECT_FALSE(h.nodes.at("R")->isJoint);
}

TEST(Skeleton, WithoutARootJointsAreNumberedInListOrder)
{
    Hierarchy h;
    linkRootedHierarchy(h);
    // C comes first in the list and gets 0 without a parent. A gets 1, and B, found below A, gets
    // 2 with parent 1. C also lies below B but keeps the 0 and -1 it already has.
    h.skin({"C", "A", "B"})->computeJointIndices();
    EXPECT_EQ(h.indices("C"), Numbering(0, -1));
    EXPECT_EQ(h.indices("A"), Numbering(1, -1));
    EXPECT_EQ(h.indices("B"), Numbering(2, 1));
}

TEST(Skeleton, PlainNodesPassTheParentJointThrough)
{
    Hierarchy h;
    h.link("A", "P");
    h.link("P", "B");
    h.skin({"A", "B"})->computeJointIndices();
    EXPECT_EQ(h.indices("B"), Numbering(1, 0));
    EXPECT_FALSE(h.nodes.at("P")->isJoint);
}

TEST(Skeleton, ASharedJointKeepsTheLastSkinsNumbering)
{
    Hierarchy h;
    h.link("A", "S");
    // On its own this skin would number S as 1 with parent 0. The second skin holds only S and
    // numbers it 0 with parent -1, which replaces that, while A is not in it and keeps its 0.
    h.skin({"A", "S"});
    h.skin({"S"});
    h.asset->buildSkeletons();
    EXPECT_EQ(h.indices("A"), Numbering(0, -1));
    EXPECT_EQ(h.indices("S"), Numbering(0, -1));
}

TEST(Skeleton, ARepeatedJointFailsTheCountCheck)
{
    Hierarchy h;
    h.link("A", "B");
    // The list has three entries but only two different nodes, so numbering stops at 2 while the
    // joints size is 3.
    const SharedPointer<ModelAssetSkin> skin = h.skin({"A", "B", "A"});
    EXPECT_EQ(raisedBy([&] { skin->computeJointIndices(); }),
        "AssertionFailure: Assertion nextJointIndex = joints size FAILED in "
        "ModelImporters\\ModelAssetSkeleton:30:22");
    // An empty list passes the same check, as 0 joints are numbered and the size is 0.
    EXPECT_EQ(raisedBy([&] { h.skin({})->computeJointIndices(); }), "nothing");
}

TEST(Skeleton, CyclesAndRepeatedPathsAreWalkedOnce)
{
    Hierarchy h;
    // A cycle of plain nodes under the root, and a plain node reached along two paths.
    h.link("R", "P");
    h.link("P", "Q");
    h.link("Q", "P");
    h.link("Q", "J");
    h.link("R", "J");
    // This link closes a second cycle, through the joint itself and back to the root.
    h.link("J", "R");
    // J hangs below both R and Q, yet it must be numbered just once for the count to match the
    // single entry in the list.
    h.skin({"J"}, "R")->computeJointIndices();
    EXPECT_EQ(h.indices("J"), Numbering(0, -1));
}

TEST(Skeleton, DeepHierarchiesNeedNoRecursion)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    SharedPointer<ModelAssetSkin> skin = asset->createSkin();
    SharedPointer<ModelAssetNode> root = asset->createNode();
    SharedPointer<ModelAssetNode> last = root;
    // Builds a single chain in which each node is the child of the one before; a walk with one
    // call per level would need 300,000 nested stack frames.
    for (int i = 0; i < 300'000; ++i) {
        SharedPointer<ModelAssetNode> child = asset->createNode();
        last->children.add(child);
        last = child;
    }
    // The deepest node is listed before the root, but the walk starts at the root, so the root
    // gets 0 and the deepest node 1. The plain nodes between them hand the root's index down as
    // the parent.
    skin->joints.add(last);
    skin->joints.add(root);
    skin->skeleton = root;
    skin->computeJointIndices();
    EXPECT_EQ(root->jointIndex, 0);
    EXPECT_EQ(last->jointIndex, 1);
    EXPECT_EQ(last->parentJointIndex, 0);
}

} // namespace

namespace {

using namespace Brevon::Runtime;

TEST(Skeleton, AJointThatCarriesItsSkinIsReleasedWithTheAsset)
{
    // A weak pointer does not keep the skin alive, so lock shows whether it was really released.
    Korvel::Core::WeakPointer<ModelAssetSkin> skin;
    Korvel::Core::SharedPointer<ModelAssetNode> kept;
    {
        Korvel::Core::SharedPointer<ModelAsset> asset = ModelAsset::create();
        Korvel::Core::SharedPointer<ModelAssetNode> joint = asset->createNode();
        joint->skin = asset->createSkin();
        // The joint refers to the skin and the skin to the joint; if both links were strong, the
        // two would keep each other alive after the asset is gone.
        joint->skin->joints.add(joint);
        skin = joint->skin;
        // This node outlives the asset, and its skin must then read as null rather than prolong
        // the skin's life.
        kept = asset->createNode();
        kept->skin = joint->skin;
    }
    EXPECT_FALSE(skin.lock());
    EXPECT_FALSE(kept->skin);
}

} // namespace
