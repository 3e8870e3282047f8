// The meshes of a model and their primitives: geometry with one vertex binding, optional
// indices and a material each.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetMaterial.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetVertexBinding.hpp"

#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"

namespace Brevon::Runtime {

// In no asset list: its mesh holds it, so its index stays 0 and its asset reference empty.
class ModelAssetMeshPrimitive : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetMeshPrimitive, ModelAssetElement)

public:
    static Korvel::Core::SharedPointer<ModelAssetMeshPrimitive> create();

    bool isTriangleList() const { return topology == Korvel::Graphics::Driver::PrimitiveTopology::Triangles; }

    Korvel::Core::SharedPointer<ModelAssetVertexBinding> vertexBinding;
    // Empty for geometry without indices.
    Korvel::Core::SharedPointer<ModelAssetAccessor> indices;
    Korvel::Core::SharedPointer<ModelAssetMetallicRoughnessMaterial> material;
    // Points, lines, line strips, triangles or triangle strips.
    Korvel::Graphics::Driver::PrimitiveTopology topology = Korvel::Graphics::Driver::PrimitiveTopology::Points;
};

class ModelAssetMesh : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetMesh, ModelAssetElement)

public:
    Basl::Vector<Korvel::Core::SharedPointer<ModelAssetMeshPrimitive>> primitives;
};

} // namespace Brevon::Runtime
