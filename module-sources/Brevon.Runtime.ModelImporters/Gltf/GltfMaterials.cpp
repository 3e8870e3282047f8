// Materials: the metallic-roughness block, the shared factors and the texture references, each
// of which marks its image with the role it gives it. Colour factors are linear in glTF and
// are kept as they are.
#include "Brevon.Runtime.ModelImporters/Gltf/GltfDocument.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/GltfReading.hpp"

namespace Brevon::Runtime {
namespace {

using Korvel::Core::SharedPointer;
using namespace GltfReading;

// The texture that a texture-info object names, or an empty reference (also without "index").
SharedPointer<ModelAssetTexture> readGltfTextureReference(
    GltfImportContext& context, const JsonDictionary& object, const Basl::String& key)
{
    const JsonDictionary* info = optionalObject(object, key);
    if (info == nullptr)
        return {};
    return optionalElement(*info, GltfKeys::index, context.modelAsset->textures);
}

void markColor(const SharedPointer<ModelAssetTexture>& texture)
{
    if (texture)
        texture->useAsColor();
}

void markLinear(const SharedPointer<ModelAssetTexture>& texture)
{
    if (texture)
        texture->useAsLinearData();
}

SharedPointer<ModelAssetMetallicRoughnessMaterial> readGltfMetallicRoughness(
    GltfImportContext& context, const JsonDictionary& block)
{
    SharedPointer<ModelAssetMetallicRoughnessMaterial> material = context.modelAsset->createMetallicRoughnessMaterial();
    material->baseColorFactor = block.getFloat4Or(GltfKeys::baseColorFactor, {1.0f, 1.0f, 1.0f, 1.0f});
    material->metallicFactor = block.getFloatOr(GltfKeys::metallicFactor, 1.0f);
    material->roughnessFactor = block.getFloatOr(GltfKeys::roughnessFactor, 1.0f);
    material->baseColorTexture = readGltfTextureReference(context, block, GltfKeys::baseColorTexture);
    markColor(material->baseColorTexture);
    material->metallicRoughnessTexture = readGltfTextureReference(context, block, GltfKeys::metallicRoughnessTexture);
    markLinear(material->metallicRoughnessTexture);
    return material;
}

ModelAssetAlphaMode alphaModeOf(const Basl::String& text)
{
    if (text.view() == "MASK")
        return ModelAssetAlphaMode::Mask;
    if (text.view() == "BLEND")
        return ModelAssetAlphaMode::Blend;
    return ModelAssetAlphaMode::Opaque;
}

} // namespace

void readGltfMaterial(GltfImportContext& context, const JsonDictionary& object)
{
    // Without the block a material keeps the asset's defaults (metallic 0, roughness 0.55); with
    // it the glTF defaults (1 and 1) apply.
    const JsonDictionary* block = optionalObject(object, GltfKeys::pbrMetallicRoughness);
    SharedPointer<ModelAssetMetallicRoughnessMaterial> material =
        block ? readGltfMetallicRoughness(context, *block) : context.modelAsset->createMetallicRoughnessMaterial();
    readName(*material, object);
    Korvel::Graphics::Math::Float3 emissive = object.getFloat3Or(GltfKeys::emissiveFactor, {0.0f, 0.0f, 0.0f});
    emissive.w = 0.0f;
    material->emissiveFactor = emissive;
    material->doubleSided = object.getBooleanOr(GltfKeys::doubleSided, false);
    material->alphaCutoff = object.getFloatOr(GltfKeys::alphaCutoff, 0.5f);
    material->alphaMode = alphaModeOf(object.getStringOr(GltfKeys::alphaMode, GltfKeys::empty));
    material->occlusionTexture = readGltfTextureReference(context, object, GltfKeys::occlusionTexture);
    markLinear(material->occlusionTexture);
    material->emissiveTexture = readGltfTextureReference(context, object, GltfKeys::emissiveTexture);
    markColor(material->emissiveTexture);
    material->normalTexture = readGltfTextureReference(context, object, GltfKeys::normalTexture);
    if (material->normalTexture)
        material->normalTexture->useAsNormalMap();
}

} // namespace Brevon::Runtime
