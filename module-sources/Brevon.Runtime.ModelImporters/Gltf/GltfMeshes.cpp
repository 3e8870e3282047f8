// Meshes and their primitives; every primitive gets a vertex binding of its own.
#include "Brevon.Runtime.ModelImporters/Gltf/GltfDocument.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/GltfReading.hpp"

#include "Korvel.Core/Raise.hpp"

#include <string_view>

namespace Brevon::Runtime {
namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Driver::PrimitiveTopology;
using namespace GltfReading;

// The name must match one entry exactly. Any other attribute, such as TEXCOORD_2, raises
// UnreachableCase and so ends the import rather than being skipped.
VertexAttributeLocation attributeLocation(const Basl::String& name)
{
    static constexpr std::pair<std::string_view, VertexAttributeLocation> names[] = {
        {"POSITION", VertexAttributeLocation::Position},
        {"NORMAL", VertexAttributeLocation::Normal},
        {"TANGENT", VertexAttributeLocation::Tangent4},
        {"TEXCOORD_0", VertexAttributeLocation::Texcoord0},
        {"TEXCOORD_1", VertexAttributeLocation::Texcoord1},
        {"COLOR_0", VertexAttributeLocation::Color},
        {"JOINTS_0", VertexAttributeLocation::Joints},
        {"WEIGHTS_0", VertexAttributeLocation::Weights},
    };
    for (const auto& [text, location] : names) {
        if (name.view() == text)
            return location;
    }
    Korvel::Core::raiseUnreachableCase();
}

// glTF's mode (its low eight bits) as the device's topology; line loops and triangle fans have
// none and raise UnreachableCase.
PrimitiveTopology topologyOf(std::uint32_t mode)
{
    // Only the low byte decides, so a mode of 260 (0x104) is treated as 4 and gives Triangles,
    // while 2 and 6 reach the default and raise.
    switch (mode & 0xff) {
    case 0: return PrimitiveTopology::Points;
    case 1: return PrimitiveTopology::Lines;
    case 3: return PrimitiveTopology::LineStrip;
    case 4: return PrimitiveTopology::Triangles;
    case 5: return PrimitiveTopology::TriangleStrip;
    default: Korvel::Core::raiseUnreachableCase();
    }
}

// Collects the attributes in whatever order the dictionary hands them out, then sorts them in the
// binding, so later code should rely on the sorted order and not on the order in the document.
SharedPointer<ModelAssetVertexBinding> readGltfVertexBinding(
    GltfImportContext& context, const JsonDictionary& attributes)
{
    ModelAsset& asset = *context.modelAsset;
    Basl::Vector<ModelAssetVertexAttribute> records;
    attributes.keysAndValuesDo([&](const Basl::String& name, const JsonValue& value) {
        // Looked up first, so an unsupported attribute name raises before its accessor index is
        // used.
        const VertexAttributeLocation location = attributeLocation(name);
        records.add({asset.accessorAt(value.asUnsigned()), location});
    });
    SharedPointer<ModelAssetVertexBinding> binding = ModelAssetVertexBinding::create(asset);
    binding->attributes = std::move(records);
    binding->sortAttributes();
    return binding;
}

void readGltfMeshPrimitive(GltfImportContext& context, ModelAssetMesh& mesh, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    SharedPointer<ModelAssetMeshPrimitive> primitive = ModelAssetMeshPrimitive::create();
    // The mesh shares this object, so the fields set below show up in it although it is added
    // while still unfilled.
    mesh.primitives.add(primitive);
    primitive->vertexBinding = readGltfVertexBinding(context, *object.getObject(GltfKeys::attributes));
    // "attributes" is fetched without a fallback, but a missing mode means 4, a triangle list.
    primitive->topology = topologyOf(object.getUInt32Or(GltfKeys::mode, 4));
    // Indices and material are optional references, so users of a primitive must handle either one
    // being empty.
    primitive->indices = optionalElement(object, GltfKeys::indices, asset.accessors);
    primitive->material = optionalElement(object, GltfKeys::material, asset.materials);
}

} // namespace

// A mesh without primitives is still created, which keeps the mesh indices used by nodes in step
// with the document.
void readGltfMesh(GltfImportContext& context, const JsonDictionary& object)
{
    SharedPointer<ModelAssetMesh> mesh = context.modelAsset->createMesh();
    readName(*mesh, object);
    if (const JsonArray* primitives = optionalArray(object, GltfKeys::primitives))
        forEachObject(
            *primitives, [&](const JsonDictionary& primitive) { readGltfMeshPrimitive(context, *mesh, primitive); });
}

} // namespace Brevon::Runtime
