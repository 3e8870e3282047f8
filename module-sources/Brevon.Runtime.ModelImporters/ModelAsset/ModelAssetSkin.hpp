// A skin: the nodes that act as joints of a skinned mesh, an optional skeleton root and the
// accessor of the inverse bind matrices. Joint numbering gives each joint node a dense index
// and the index of the nearest joint above it.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetNode.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class ModelAssetSkin : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetSkin, ModelAssetElement)

public:
    // Numbers the joints: first depth-first from the skeleton root, then from each joint in list
    // order. Raises AssertionFailure "nextJointIndex = joints size" when the numbering does not
    // cover the list exactly once (a node listed twice).
    void computeJointIndices();

    // Numbers the joints of the node's subtree not numbered yet, in pre-order with children in
    // list order, the first one with next and its parent index parentJointIndex; gives the next
    // free index. Nodes already walked by this skin, and so any cycle, are not walked again.
    std::int64_t visitJoint(ModelAssetNode& node, std::int64_t parentJointIndex, std::int64_t nextJointIndex);

    Korvel::Core::SharedPointer<ModelAssetAccessor> inverseBindMatrices;
    // In file order; the order gives the skin's joint list.
    Basl::Vector<Korvel::Core::SharedPointer<ModelAssetNode>> joints;
    Korvel::Core::SharedPointer<ModelAssetNode> skeleton;
};

} // namespace Brevon::Runtime
