#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetNode.hpp"

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetSkin.hpp"

#include <vector>

namespace Brevon::Runtime {

ModelAssetNode::~ModelAssetNode()
{
    // A child that only this subtree holds gives its children to the worklist before it goes,
    // so each release finalizes a node without children of its own to release.
    std::vector<Korvel::Core::SharedPointer<ModelAssetNode>> pending;
    for (Korvel::Core::SharedPointer<ModelAssetNode>& child : children)
        pending.push_back(std::move(child));
    children.finalize();
    while (!pending.empty()) {
        Korvel::Core::SharedPointer<ModelAssetNode> node = std::move(pending.back());
        pending.pop_back();
        if (node.strongCount() == 1) {
            for (Korvel::Core::SharedPointer<ModelAssetNode>& child : node->children)
                pending.push_back(std::move(child));
            node->children.finalize();
        }
    }
}

} // namespace Brevon::Runtime
