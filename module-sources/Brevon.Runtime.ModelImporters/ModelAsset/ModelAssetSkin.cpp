#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetSkin.hpp"

#include "Korvel.Core/Raise.hpp"

#include <unordered_set>
#include <utility>
#include <vector>

namespace Brevon::Runtime {
namespace {

constexpr char jointCountCheck[] =
    "Assertion nextJointIndex = joints size FAILED in ModelImporters\\ModelAssetSkeleton:30:22";

using WalkedNodes = std::unordered_set<const ModelAssetNode*>;

// Pre-order with an explicit stack: children are pushed last first, so they come off in list
// order and each subtree is finished before its next sibling, as a recursive walk would go.
// A node walked once is not walked again: in a forest that changes nothing (its joints are
// numbered already), and it ends cycles and repeated paths.
std::int64_t numberJoints(
    ModelAssetNode& root, std::int64_t parentJointIndex, std::int64_t nextJointIndex, WalkedNodes& walked)
{
    std::vector<std::pair<ModelAssetNode*, std::int64_t>> pending;
    pending.push_back({&root, parentJointIndex});
    while (!pending.empty()) {
        auto [node, parent] = pending.back();
        pending.pop_back();
        if (node->jointVisited || !walked.insert(node).second)
            continue;
        if (node->isJoint) {
            node->jointIndex = nextJointIndex;
            node->parentJointIndex = parent;
            node->jointVisited = true;
            parent = nextJointIndex++;
        }
        for (std::uint64_t i = node->children.size(); i > 0; --i) {
            if (ModelAssetNode* child = node->children[i - 1].get())
                pending.push_back({child, parent});
        }
    }
    return nextJointIndex;
}

} // namespace

std::int64_t ModelAssetSkin::visitJoint(
    ModelAssetNode& node, std::int64_t parentJointIndex, std::int64_t nextJointIndex)
{
    WalkedNodes walked;
    return numberJoints(node, parentJointIndex, nextJointIndex, walked);
}

void ModelAssetSkin::computeJointIndices()
{
    for (const Korvel::Core::SharedPointer<ModelAssetNode>& joint : joints) {
        if (joint) {
            joint->isJoint = true;
            joint->jointVisited = false;
        }
    }
    WalkedNodes walked;
    std::int64_t nextJointIndex = 0;
    if (skeleton)
        nextJointIndex = numberJoints(*skeleton, -1, 0, walked);
    for (const Korvel::Core::SharedPointer<ModelAssetNode>& joint : joints) {
        if (joint)
            nextJointIndex = numberJoints(*joint, -1, nextJointIndex, walked);
    }
    if (nextJointIndex != static_cast<std::int64_t>(joints.size()))
        Korvel::Core::raiseAssertionFailure(jointCountCheck);
}

} // namespace Brevon::Runtime
