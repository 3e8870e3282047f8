// A node of a model's hierarchy: a local transform, children, an optional mesh and skin, and
// the joint numbering that skins give it.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetMesh.hpp"

#include "Korvel.Graphics.Core.Math/Quaternion.hpp"
#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class ModelAssetSkin;

class ModelAssetNode : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetNode, ModelAssetElement)

public:
    ModelAssetNode() { transform.setIdentity(); }
    // Releases the subtree without recursion, so that a deep chain of nodes that only this
    // node holds cannot exhaust the stack.
    ~ModelAssetNode() override;

    Basl::Vector<Korvel::Core::SharedPointer<ModelAssetNode>> children;
    Korvel::Core::SharedPointer<ModelAssetMesh> mesh;
    Korvel::Core::SharedPointer<ModelAssetSkin> skin;
    // Written by joint numbering (ModelAssetSkin::computeJointIndices).
    bool isJoint = false;
    bool jointVisited = false;
    std::int64_t jointIndex = 0;
    // -1: no joint above.
    std::int64_t parentJointIndex = 0;
    // The local transform; whoever sets the parts below also applies them here.
    Korvel::Graphics::Math::ReversibleAffineTransform transform;
    Korvel::Graphics::Math::Float3 scale{1.0f, 1.0f, 1.0f};
    Korvel::Graphics::Math::Quaternion rotation = Korvel::Graphics::Math::Quaternion::identity();
    Korvel::Graphics::Math::Float3 translation{0.0f, 0.0f, 0.0f};
};

} // namespace Brevon::Runtime
