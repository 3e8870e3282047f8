// The in-memory form of an imported 3D model, shaped like glTF 2.0: lists of elements that
// refer to one another by strong reference. The asset holds every element of its lists; the
// elements hold the asset only weakly, so the asset goes with its last outside reference. An
// element's position in its list is its index, and lists only grow.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetAnimation.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetMesh.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetNode.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetScene.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetSkin.hpp"

#include "Korvel.Core/FileReference.hpp"

namespace Brevon::Runtime {

template <class Element>
using ElementList = Basl::Vector<Korvel::Core::SharedPointer<Element>>;

class ModelAsset : public Korvel::Core::Shareable {
    KORVEL_CLASS(ModelAsset, Korvel::Core::Shareable)

public:
    static Korvel::Core::SharedPointer<ModelAsset> create();
    // Releases the lists in field order, binary buffers first. Its nodes release their skin
    // references first, since a skin's joints may lead back to the node that carries it; a node
    // that outlives its asset has no skin.
    ~ModelAsset() override;

    // Each makes a new element and appends it to its list.
    Korvel::Core::SharedPointer<ModelAssetBinaryBuffer> createBinaryBuffer();
    Korvel::Core::SharedPointer<ModelAssetBufferView> createBufferView();
    Korvel::Core::SharedPointer<ModelAssetAccessor> createAccessor();
    Korvel::Core::SharedPointer<ModelAssetImage> createImage();
    Korvel::Core::SharedPointer<ModelAssetSampler> createSampler();
    Korvel::Core::SharedPointer<ModelAssetTexture> createTexture();
    Korvel::Core::SharedPointer<ModelAssetMetallicRoughnessMaterial> createMetallicRoughnessMaterial();
    Korvel::Core::SharedPointer<ModelAssetVertexBinding> createVertexBinding();
    Korvel::Core::SharedPointer<ModelAssetMesh> createMesh();
    Korvel::Core::SharedPointer<ModelAssetSkin> createSkin();
    Korvel::Core::SharedPointer<ModelAssetNode> createNode();
    Korvel::Core::SharedPointer<ModelAssetScene> createScene();
    Korvel::Core::SharedPointer<ModelAssetAnimation> createAnimation();

    // An index not below the list's size raises the generated index-check failure.
    const Korvel::Core::SharedPointer<ModelAssetBinaryBuffer>& binaryBufferAt(std::uint64_t i) const
    {
        return binaryBuffers.at(i);
    }
    const Korvel::Core::SharedPointer<ModelAssetBufferView>& bufferViewAt(std::uint64_t i) const
    {
        return bufferViews.at(i);
    }
    const Korvel::Core::SharedPointer<ModelAssetAccessor>& accessorAt(std::uint64_t i) const { return accessors.at(i); }
    const Korvel::Core::SharedPointer<ModelAssetImage>& imageAt(std::uint64_t i) const { return images.at(i); }
    const Korvel::Core::SharedPointer<ModelAssetSampler>& samplerAt(std::uint64_t i) const { return samplers.at(i); }
    const Korvel::Core::SharedPointer<ModelAssetTexture>& textureAt(std::uint64_t i) const { return textures.at(i); }
    const Korvel::Core::SharedPointer<ModelAssetMetallicRoughnessMaterial>& materialAt(std::uint64_t i) const
    {
        return materials.at(i);
    }
    const Korvel::Core::SharedPointer<ModelAssetMesh>& meshAt(std::uint64_t i) const { return meshes.at(i); }
    const Korvel::Core::SharedPointer<ModelAssetSkin>& skinAt(std::uint64_t i) const { return skins.at(i); }
    const Korvel::Core::SharedPointer<ModelAssetNode>& nodeAt(std::uint64_t i) const { return nodes.at(i); }

    // A binding of the view's asset describing the engine's interleaved generic vertices:
    // position, normal, texture coordinate, tangent with handedness and colour, in that order,
    // each over a new accessor of count 0.
    static Korvel::Core::SharedPointer<ModelAssetVertexBinding> addGenericVertexBinding(
        const Korvel::Core::SharedPointer<ModelAssetBufferView>& bufferView);

    // The finishing steps of an import. Normals go to triangle geometry whose binding has none,
    // then tangents to geometry drawn with a normal texture that has texture coordinates and
    // normals but no tangents; each run adds one buffer, one view and one accessor per binding.
    void generateMissingNormalsAndTangents();
    void generateMissingNormals();
    void generateMissingTangents();
    // Numbers the joints of every skin, in list order.
    void buildSkeletons();

    // The folder of the imported file; image files are found relative to it.
    Korvel::Core::FileReference folder;
    ElementList<ModelAssetBinaryBuffer> binaryBuffers;
    ElementList<ModelAssetBufferView> bufferViews;
    // Also the accessors of vertex bindings and of generated data.
    ElementList<ModelAssetAccessor> accessors;
    ElementList<ModelAssetImage> images;
    ElementList<ModelAssetSampler> samplers;
    ElementList<ModelAssetTexture> textures;
    ElementList<ModelAssetMetallicRoughnessMaterial> materials;
    ElementList<ModelAssetVertexBinding> vertexBindings;
    ElementList<ModelAssetMesh> meshes;
    ElementList<ModelAssetSkin> skins;
    ElementList<ModelAssetNode> nodes;
    ElementList<ModelAssetScene> scenes;
    ElementList<ModelAssetAnimation> animations;

private:
    template <class Element>
    Korvel::Core::SharedPointer<Element> addElement(ElementList<Element>& list);
};

} // namespace Brevon::Runtime
