/*
 * Builds an asset, fills its lists and takes them apart again at the end. The create methods all
 * go through addElement, which gives a new element its way back to the asset and its place in the
 * list. On top of these lists sit the describer of generic vertices and the finishing steps, which
 * expect the lists to be filled already.
 */
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include "Brevon.Runtime.Core/GenericVertex.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cstddef>

namespace Brevon::Runtime {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Raster::PixelFormat;

SharedPointer<ModelAsset> ModelAsset::create()
{
    // addElement takes the control block of this object for the back references, so the asset has
    // to be made as a shared object.
    return Korvel::Core::makeSharedObject<ModelAsset>();
}

ModelAsset::~ModelAsset()
{
    // A joint node may carry the skin that names it (node to skin to joint node): such a cycle
    // of strong references would outlive the asset. Its nodes let go of their skins with it.
    for (const SharedPointer<ModelAssetNode>& node : nodes)
        node->skin.reset();
    // Left to the language, the members would go in reverse order of declaration, animations
    // first; the explicit calls turn that round. An element that something else still refers to
    // outlives its list.
    binaryBuffers.finalize();
    bufferViews.finalize();
    accessors.finalize();
    images.finalize();
    samplers.finalize();
    textures.finalize();
    materials.finalize();
    vertexBindings.finalize();
    meshes.finalize();
    skins.finalize();
    nodes.finalize();
    scenes.finalize();
    animations.finalize();
}

template <class Element>
SharedPointer<Element> ModelAsset::addElement(ElementList<Element>& list)
{
    SharedPointer<Element> element = Korvel::Core::makeSharedObject<Element>();
    // A strong reference here would close a cycle from asset to list to element and back, and
    // neither would ever be freed.
    element->modelAsset = Korvel::Core::WeakPointer<ModelAsset>(weakSelf().controlBlock(), this);
    // Read before the add, so the number equals the slot: with three elements in the list the new
    // one gets 3 and lands at position 3.
    element->index = list.size();
    list.add(element);
    return element;
}

SharedPointer<ModelAssetBinaryBuffer> ModelAsset::createBinaryBuffer()
{
    return addElement(binaryBuffers);
}

SharedPointer<ModelAssetBufferView> ModelAsset::createBufferView()
{
    return addElement(bufferViews);
}

SharedPointer<ModelAssetAccessor> ModelAsset::createAccessor()
{
    return addElement(accessors);
}

SharedPointer<ModelAssetImage> ModelAsset::createImage()
{
    return addElement(images);
}

SharedPointer<ModelAssetSampler> ModelAsset::createSampler()
{
    return addElement(samplers);
}

SharedPointer<ModelAssetTexture> ModelAsset::createTexture()
{
    return addElement(textures);
}

SharedPointer<ModelAssetMetallicRoughnessMaterial> ModelAsset::createMetallicRoughnessMaterial()
{
    return addElement(materials);
}

SharedPointer<ModelAssetVertexBinding> ModelAsset::createVertexBinding()
{
    return addElement(vertexBindings);
}

SharedPointer<ModelAssetMesh> ModelAsset::createMesh()
{
    return addElement(meshes);
}

SharedPointer<ModelAssetSkin> ModelAsset::createSkin()
{
    return addElement(skins);
}

SharedPointer<ModelAssetNode> ModelAsset::createNode()
{
    return addElement(nodes);
}

SharedPointer<ModelAssetScene> ModelAsset::createScene()
{
    return addElement(scenes);
}

SharedPointer<ModelAssetAnimation> ModelAsset::createAnimation()
{
    return addElement(animations);
}

SharedPointer<ModelAssetVertexBinding> ModelAsset::addGenericVertexBinding(
    const SharedPointer<ModelAssetBufferView>& bufferView)
{
    // The view knows its asset only weakly; this strong reference keeps the asset alive while the
    // binding is built.
    SharedPointer<ModelAsset> asset = bufferView->getModelAsset();
    SharedPointer<ModelAssetVertexBinding> binding = ModelAssetVertexBinding::create(*asset);
    // The offsets follow the layout of GenericVertex by themselves, but the formats are spelled
    // out, so a field that changes its type needs its format changed here too.
    binding->addAttribute(
        bufferView, offsetof(GenericVertex, position), PixelFormat::R32G32B32_FLOAT, VertexAttributeLocation::Position);
    binding->addAttribute(
        bufferView, offsetof(GenericVertex, normal), PixelFormat::R32G32B32_FLOAT, VertexAttributeLocation::Normal);
    binding->addAttribute(
        bufferView, offsetof(GenericVertex, texcoord), PixelFormat::R32G32_FLOAT, VertexAttributeLocation::Texcoord0);
    binding->addAttribute(bufferView, offsetof(GenericVertex, tangent4), PixelFormat::R32G32B32A32_FLOAT,
        VertexAttributeLocation::Tangent4);
    binding->addAttribute(
        bufferView, offsetof(GenericVertex, color), PixelFormat::R32G32B32A32_FLOAT, VertexAttributeLocation::Color);
    return binding;
}

void ModelAsset::generateMissingNormalsAndTangents()
{
    // Tangents are only made for geometry that has normals, so geometry that gains its normals in
    // the first step can still get tangents in the second.
    generateMissingNormals();
    generateMissingTangents();
}

void ModelAsset::buildSkeletons()
{
    // The joint lists must be complete by now, since the numbering works on the joints each skin
    // holds.
    for (std::uint64_t i = 0; i < skins.size(); ++i)
        skins[i]->computeJointIndices();
}

} // namespace Brevon::Runtime
