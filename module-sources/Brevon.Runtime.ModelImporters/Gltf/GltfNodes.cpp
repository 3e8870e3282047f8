// Nodes and skins. Nodes are made first and given their children afterwards, since children
// may name later nodes; skins get their joints once the nodes exist. The hierarchy must be a
// forest, as glTF requires and the walks over nodes rely on.
#include "Brevon.Runtime.ModelImporters/Gltf/GltfDocument.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/GltfReading.hpp"

#include "Korvel.Core/Raise.hpp"
#include "Korvel.Core/StandardStreams.hpp"
#include "Korvel.Core/StreamPrinting.hpp"

#include <vector>

namespace Brevon::Runtime {
namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Math::Float3;
using Korvel::Graphics::Math::Float4;
using namespace GltfReading;

// A node matrix is not applied; its rows go to standard output.
void reportNodeMatrix(const Korvel::Graphics::Math::Float4x4& matrix)
{
    Korvel::Core::Stream& out = Korvel::Core::standardOutputStream();
    out.writeAll("TODO: parse node matrix ");
    out.newLine();
    const Float4 columns[] = {matrix.c0, matrix.c1, matrix.c2, matrix.c3};
    const auto row = [&](int r) {
        const auto lane = [&](const Float4& c) { return r == 0 ? c.x : r == 1 ? c.y : r == 2 ? c.z : c.w; };
        Korvel::Core::printFloat4(out, lane(columns[0]), lane(columns[1]), lane(columns[2]), lane(columns[3]));
        out.newLine();
    };
    for (int r = 0; r < 4; ++r)
        row(r);
}

void readGltfNode(GltfImportContext& context, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    SharedPointer<ModelAssetNode> node = asset.createNode();
    readName(*node, object);
    node->mesh = optionalElement(object, GltfKeys::mesh, asset.meshes);
    node->skin = optionalElement(object, GltfKeys::skin, asset.skins);
    // Scale, then rotation, then translation: the transform becomes T * R * S.
    if (const JsonValue* scale = object.find(GltfKeys::scale)) {
        node->scale = scale->asFloat3Or({1.0f, 1.0f, 1.0f});
        node->transform.scaleBy(node->scale);
    }
    if (const JsonValue* rotation = object.find(GltfKeys::rotation)) {
        node->rotation = Korvel::Graphics::Math::Quaternion::fromFloat4(rotation->asFloat4Or({0.0f, 0.0f, 0.0f, 1.0f}));
        node->transform.applyOrthonormalMatrix(node->rotation.asFloat3x3());
    }
    if (const JsonValue* translation = object.find(GltfKeys::translation)) {
        node->translation = translation->asFloat3Or({0.0f, 0.0f, 0.0f});
        node->transform.translateBy(node->translation);
    }
    if (const JsonValue* matrix = object.find(GltfKeys::matrix))
        reportNodeMatrix(matrix->asFloat4x4Or(Korvel::Graphics::Math::Float4x4::identity()));
}

constexpr std::uint64_t noParent = ~std::uint64_t{0};

// Every node has at most one parent by now; a node whose chain of parents comes back to itself
// lies on a cycle. Each chain is walked once.
void requireNoCycle(const std::vector<std::uint64_t>& parentOf)
{
    enum : std::uint8_t { unseen, onPath, done };
    std::vector<std::uint8_t> state(parentOf.size(), unseen);
    for (std::uint64_t start = 0; start < parentOf.size(); ++start) {
        std::uint64_t node = start;
        while (node != noParent && state[node] == unseen) {
            state[node] = onPath;
            node = parentOf[node];
        }
        if (node != noParent && state[node] == onPath)
            Korvel::Core::raiseError("The glTF nodes form a cycle");
        for (node = start; node != noParent && state[node] == onPath; node = parentOf[node])
            state[node] = done;
    }
}

} // namespace

void readGltfNodes(GltfImportContext& context, const JsonArray& nodes)
{
    forEachObject(nodes, [&](const JsonDictionary& object) { readGltfNode(context, object); });
    // The hierarchy is checked before any child is linked, so a rejected document leaves no
    // cycle of strong references behind.
    ModelAsset& asset = *context.modelAsset;
    std::vector<std::uint64_t> parentOf(nodes.size(), noParent);
    for (std::uint64_t i = 0; i < nodes.size(); ++i) {
        const JsonArray* children = optionalArray(*nodes.at(i).asObject(), GltfKeys::children);
        for (std::uint64_t c = 0; children != nullptr && c < children->size(); ++c) {
            const std::uint64_t child = children->unsignedAt(c);
            asset.nodeAt(child);
            if (parentOf[child] == i)
                Korvel::Core::raiseError("A glTF node is listed twice among the children of a node");
            if (parentOf[child] != noParent)
                Korvel::Core::raiseError("A glTF node has two parents");
            parentOf[child] = i;
        }
    }
    requireNoCycle(parentOf);
    for (std::uint64_t i = 0; i < nodes.size(); ++i) {
        const JsonArray* children = optionalArray(*nodes.at(i).asObject(), GltfKeys::children);
        ModelAssetNode& node = *asset.nodeAt(i);
        for (std::uint64_t c = 0; children != nullptr && c < children->size(); ++c)
            node.children.add(asset.nodeAt(children->unsignedAt(c)));
    }
}

void readGltfSkin(GltfImportContext& context, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    SharedPointer<ModelAssetSkin> skin = asset.createSkin();
    readName(*skin, object);
    skin->inverseBindMatrices = optionalElement(object, GltfKeys::inverseBindMatrices, asset.accessors);
}

void readGltfSkinJointLists(GltfImportContext& context, const JsonArray& skins)
{
    ModelAsset& asset = *context.modelAsset;
    for (std::uint64_t i = 0; i < skins.size(); ++i) {
        const JsonDictionary& object = *skins.at(i).asObject();
        ModelAssetSkin& skin = *asset.skinAt(i);
        const Korvel::Core::SharedPointer<JsonArray> joints = object.getArray(GltfKeys::joints);
        for (std::uint64_t j = 0; j < joints->size(); ++j)
            skin.joints.add(asset.nodeAt(joints->unsignedAt(j)));
        skin.skeleton = optionalElement(object, GltfKeys::skeleton, asset.nodes);
    }
}

} // namespace Brevon::Runtime
