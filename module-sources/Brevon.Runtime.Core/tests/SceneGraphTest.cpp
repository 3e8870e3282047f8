// Scene trees: attaching and detaching subtrees keeps each layer's render-object list exact, and
// moving nodes clears exactly the caches that depend on them.
#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/RenderableRenderObject.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Brevon::Runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Half is the distance from the center to each side, so cube(1) runs from -1 to 1 on every axis.
Math::Box cube(float half)
{
    return Math::Box::minMax({-half, -half, -half}, {half, half, half});
}

// A node whose renderable is a mesh with the given bounds; its render object is named.
struct NamedNodes {
    // The box is set before the mesh is handed to the node, because setRenderable creates the
    // render object at once. That is also why element 0 can be named right away.
    Core::SharedPointer<SceneNode> make(const std::string& name, float half = 1.0f)
    {
        auto mesh = MeshRenderable::create();
        mesh->boundingBox = cube(half);
        auto node = SceneNode::create();
        node->setRenderable(mesh);
        names[node->renderObjects()[0].get()] = name;
        return node;
    }
    // The names of the layer's render objects, in list order.
    std::vector<std::string> listed(const SceneLayer& layer) const
    {
        std::vector<std::string> result;
        for (const auto& object : layer.renderObjects) {
            auto found = names.find(object.get());
            // An object without an entry appears as "?", so an unexpected one fails the comparison
            // instead of being passed over.
            result.push_back(found == names.end() ? "?" : found->second);
        }
        return result;
    }
    // The keys only identify objects and keep none of them alive. A render object created by a
    // later setRenderable needs an entry of its own.
    std::map<const RenderObject*, std::string> names;
};

class SceneGraphTest : public testing::Test {
protected:
    // Scene::add attaches nodes to this layer, so its list is the one most tests look at.
    SceneLayer& main() { return *scene->mainLayer; }

    Core::SharedPointer<Scene> scene = Scene::create();
    NamedNodes nodes;
};

TEST_F(SceneGraphTest, ANewSceneHasItsDefaultsAndThreeAttachedLayers)
{
    EXPECT_EQ(scene->backgroundColor, (Math::Float4{0, 0, 0, 1}));
    EXPECT_EQ(scene->groundLighting, (Math::Float3{0.05f, 0.05f, 0.05f}));
    EXPECT_EQ(scene->skyLighting, (Math::Float3{0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(scene->sunDirection, (Math::Float3{0, 1, 0}));
    const Core::SharedPointer<SceneLayer> layers[] = {scene->backgroundLayer, scene->mainLayer, scene->foregroundLayer};
    for (const auto& layer : layers) {
        ASSERT_TRUE(layer);
        // The layer is the root of its tree: it knows its scene directly and is its own layer.
        EXPECT_EQ(layer->scene(), scene);
        EXPECT_EQ(layer->getLayer(), layer.get());
    }
    EXPECT_NE(layers[0], layers[1]);
    EXPECT_NE(layers[1], layers[2]);
}

TEST_F(SceneGraphTest, ASubtreeBuiltDetachedRegistersParentsBeforeChildren)
{
    auto first = nodes.make("first");
    scene->add(first);
    auto root = nodes.make("root");
    auto child = nodes.make("child");
    auto grandchild = nodes.make("grandchild");
    auto sibling = nodes.make("sibling");
    // Built from the bottom up, so the order of the calls differs from the order expected in the
    // list.
    child->addNode(grandchild);
    root->addNode(child);
    root->addNode(sibling);
    // Having a parent is not enough to belong to a scene; the top of the subtree must be attached.
    EXPECT_FALSE(grandchild->scene());
    scene->add(root);
    // Attaching walks the subtree depth first and appends behind what is already listed, so
    // grandchild comes before sibling.
    EXPECT_THAT(nodes.listed(main()), ElementsAre("first", "root", "child", "grandchild", "sibling"));
    EXPECT_EQ(root->parent(), scene->mainLayer);
    EXPECT_EQ(grandchild->scene(), scene);
    EXPECT_EQ(grandchild->getLayer(), &main());
}

TEST_F(SceneGraphTest, ReparentingAndRemovingNeverLeaveDuplicatesOrStaleChildren)
{
    auto a = nodes.make("a");
    auto b = nodes.make("b");
    auto child = nodes.make("child");
    a->addNode(child);
    scene->add(a);
    scene->add(b);

    // a moves under b with its child: each render object stays listed once.
    b->addNode(a);
    // The list was a, child, b. Moving a takes its whole subtree out and appends it again under b,
    // which puts b first.
    EXPECT_THAT(nodes.listed(main()), ElementsAre("b", "a", "child"));
    // Only b is left directly under the layer, as a now belongs to b.
    EXPECT_EQ(main().children().size(), 1u);
    EXPECT_THAT(b->children(), ElementsAre(a));

    // Moving a node to another scene detaches it from the first.
    auto other = Scene::create();
    other->add(a);
    // The add alone did this; the caller need not remove the node from its old scene first.
    EXPECT_THAT(nodes.listed(main()), ElementsAre("b"));
    EXPECT_THAT(nodes.listed(*other->mainLayer), ElementsAre("a", "child"));
    EXPECT_TRUE(b->children().isEmpty());

    // A removed child stays removed when its former parent is attached again.
    child->removeFromParent();
    // Only the child's own entry goes; its former parent stays listed.
    EXPECT_THAT(nodes.listed(*other->mainLayer), ElementsAre("a"));
    EXPECT_FALSE(child->parent());
    EXPECT_FALSE(child->scene());
    EXPECT_TRUE(a->children().isEmpty());
    scene->add(a);
    // Moving a back brings only a. A child still held in its list of children would turn up here
    // again.
    EXPECT_THAT(nodes.listed(main()), ElementsAre("b", "a"));
    EXPECT_THAT(nodes.listed(*other->mainLayer), IsEmpty());
}

TEST_F(SceneGraphTest, MovingANodeClearsItsSubtreesWorldCachesAndEveryAncestorsBoxes)
{
    auto grandparent = nodes.make("grandparent");
    auto parent = nodes.make("parent");
    auto node = nodes.make("node");
    auto child = nodes.make("child");
    grandparent->addNode(parent);
    parent->addNode(node);
    node->addNode(child);
    scene->add(grandparent);
    // Fills the bounding boxes up to the layer. Without this the checks for cleared caches would
    // pass on caches that were never filled.
    main().getBoundingBoxInParentSpace();
    // The walk itself brings world transforms and render objects up to date before calling back,
    // so an empty callback is enough.
    main().forEachRenderObject([](const Core::SharedPointer<RenderObject>&) {});
    ASSERT_TRUE(child->isWorldTransformValid() && child->renderObjects()[0]->upToDate);

    // The change spreads two ways: down the subtree to world transforms and render objects, and up
    // through the ancestors to their boxes.
    node->translate(10.0f, 0.0f, 0.0f);
    EXPECT_FALSE(node->isWorldTransformValid());
    EXPECT_FALSE(child->isWorldTransformValid());
    EXPECT_FALSE(node->renderObjects()[0]->upToDate);
    EXPECT_FALSE(child->renderObjects()[0]->upToDate);
    // Moving a node does not move its parent, so the parent's own render object stays valid.
    EXPECT_TRUE(parent->renderObjects()[0]->upToDate);
    // This box is in the node's own space, which moves along with it. Only its box in the parent's
    // space depends on the node's transform.
    EXPECT_TRUE(node->isSubtreeBoundingBoxValid());
    EXPECT_FALSE(node->isParentSpaceBoundingBoxValid());
    // The casts give the list one common element type; the layer counts as an ancestor too.
    for (const AbstractSceneNode* ancestor : {static_cast<AbstractSceneNode*>(parent.get()),
             static_cast<AbstractSceneNode*>(grandparent.get()), static_cast<AbstractSceneNode*>(&main())}) {
        EXPECT_FALSE(ancestor->isSubtreeBoundingBoxValid());
        EXPECT_FALSE(ancestor->isParentSpaceBoundingBoxValid());
    }
    // The layer's box follows the move two levels down.
    EXPECT_EQ(main().getBoundingBoxInParentSpace(), Math::Box::minMax({-1, -1, -1}, {11, 1, 1}));

    main().forEachRenderObject([](const Core::SharedPointer<RenderObject>&) {});
    // The child has no offset of its own and follows the node to x = 10, so its cube spans 10 - 1
    // = 9 to 10 + 1 = 11.
    EXPECT_EQ(child->renderObjects()[0]->worldBoundingBox, Math::Box::minMax({9, -1, -1}, {11, 1, 1}));
    // Column c3 holds the translation, so the data meant for drawing has followed the move as
    // well.
    EXPECT_EQ(child->renderState()->objectStateData.matrix.c3, (Math::Float4{10, 0, 0, 1}));
}

TEST_F(SceneGraphTest, AReparentedNodeTakesItsNewParentsWorldTransform)
{
    auto left = nodes.make("left");
    auto right = nodes.make("right");
    left->setPosition(-5.0f, 0.0f, 0.0f);
    right->setPosition(5.0f, 0.0f, 0.0f);
    auto node = nodes.make("node");
    left->addNode(node);
    scene->add(left);
    scene->add(right);
    // The node has no offset of its own, so its world position is that of its parent.
    EXPECT_EQ(node->getWorldTransform().translation(), (Math::Float3{-5, 0, 0}));
    // Fills the caches under the old parent, so that the checks after the move would catch a value
    // left over from it.
    main().forEachRenderObject([](const Core::SharedPointer<RenderObject>&) {});

    right->addNode(node);
    EXPECT_EQ(node->getWorldTransform().translation(), (Math::Float3{5, 0, 0}));
    main().forEachRenderObject([](const Core::SharedPointer<RenderObject>&) {});
    // From the new parent's position: 5 - 1 = 4 to 5 + 1 = 6.
    EXPECT_EQ(node->renderObjects()[0]->worldBoundingBox, Math::Box::minMax({4, -1, -1}, {6, 1, 1}));
    // The union of left at -6 to -4 and right at 4 to 6.
    EXPECT_EQ(main().getBoundingBoxInParentSpace(), Math::Box::minMax({-6, -1, -1}, {6, 1, 1}));
    left->removeFromParent();
    // The box shrinks when a subtree leaves, so it has to be computed anew; growing the old one
    // would keep -6.
    EXPECT_EQ(main().getBoundingBoxInParentSpace(), Math::Box::minMax({4, -1, -1}, {6, 1, 1}));
}

TEST_F(SceneGraphTest, ReplacingARenderableSwapsItsRenderObjectsInTheLayer)
{
    auto before = nodes.make("before");
    auto node = nodes.make("first");
    scene->add(before);
    scene->add(node);
    auto second = MeshRenderable::create();
    second->boundingBox = cube(3.0f);
    node->setRenderable(second);
    // The new mesh brought a new render object, which listed would show as "?" without this entry.
    nodes.names[node->renderObjects()[0].get()] = "second";
    EXPECT_THAT(nodes.listed(main()), ElementsAre("before", "second"));
    // The owner is a weak pointer, so a render object does not keep its node alive.
    EXPECT_EQ(node->renderObjects()[0]->owner.lock(), node);
    // The cube of the other node lies inside this one, so the union is cube(3).
    EXPECT_EQ(main().getBoundingBoxInParentSpace(), cube(3.0f));

    // An empty pointer takes the renderable away, and its render objects leave both the node and
    // the layer.
    node->setRenderable({});
    EXPECT_THAT(nodes.listed(main()), ElementsAre("before"));
    EXPECT_TRUE(node->renderObjects().isEmpty());
    // A plain renderable has nothing to draw and registers nothing.
    node->setRenderable(Renderable::create());
    EXPECT_THAT(nodes.listed(main()), ElementsAre("before"));
    // Nothing is left of cube(3): the box is back to that of the node "before".
    EXPECT_EQ(main().getBoundingBoxInParentSpace(), cube(1.0f));
}

TEST_F(SceneGraphTest, EmptyBoxesStayEmptyThroughTransforms)
{
    auto node = SceneNode::create();
    auto child = SceneNode::create();
    // A rotation and an offset, so that an empty box treated like an ordinary one could come out
    // as something else.
    child->rotateYDegrees(30.0f);
    child->translate(1, 2, 3);
    node->addNode(child);
    EXPECT_TRUE(node->getLocalBoundingBox().isEmpty());
    EXPECT_TRUE(node->getBoundingBoxInParentSpace().isEmpty());
    // Compared with the empty box itself, not only by isEmpty: the transform must hand it through
    // unchanged.
    EXPECT_EQ(child->getBoundingBoxInParentSpace(), Math::Box::empty());
    EXPECT_TRUE(scene->mainLayer->getLocalBoundingBox().isEmpty());
}

TEST_F(SceneGraphTest, RenderObjectsOfADeadOwnerStayStale)
{
    auto node = nodes.make("node");
    // A second owner, so that the render object outlives its node further down.
    Core::SharedPointer<RenderObject> object = node->renderObjects()[0];
    object->ensureUpToDate();
    ASSERT_TRUE(object->upToDate);
    // A value no update would produce, since the mesh is a cube(1). If it is still there after the
    // next call, nothing was recomputed.
    object->worldBoundingBox = cube(7.0f);
    object->ensureUpToDate(); // up to date: left alone
    EXPECT_EQ(object->worldBoundingBox, cube(7.0f));

    node->translate(1, 0, 0);
    EXPECT_FALSE(object->upToDate);
    // The node is in no scene, so this was its last owner and the weak pointer in the render
    // object runs empty.
    node.reset();
    object->ensureUpToDate();
    // Without an owner there is no world transform to take, so the object stays marked as stale
    // instead of passing off old bounds as current.
    EXPECT_FALSE(object->upToDate);
}

TEST_F(SceneGraphTest, AWalkThatShrinksTheListRaisesTheGeneratedCheck)
{
    auto a = nodes.make("a");
    auto b = nodes.make("b");
    scene->add(a);
    scene->add(b);
    // The callback removes a during the walk, so the list shrinks from two entries to one under
    // the loop. Callbacks must not detach nodes of the layer being walked.
    EXPECT_THROW(main().forEachRenderObject([&](const Core::SharedPointer<RenderObject>&) { a->removeFromParent(); }),
        Core::AssertionFailure);
    // Unregistering what is not listed is refused.
    main().renderObjects.clear();
    // The list was emptied by hand, so the render object of b cannot be found. Removal raises an
    // error instead of ignoring the mismatch between tree and list.
    EXPECT_THROW(b->removeFromParent(), Core::Error);
}

} // namespace
} // namespace Brevon::Runtime
