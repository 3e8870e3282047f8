// The walk over a parsed glTF 2.0 document: the section readers in their fixed order, then the
// finishing steps (missing normals and tangents, joint numbering). Each reader appends one
// element per array element to its list, so a glTF index names the element at that position.
// Nothing is caught: the first error ends the import.
#pragma once

#include "Brevon.Runtime.ModelImporters/Gltf/GltfImportContext.hpp"

#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

namespace Brevon::Runtime {

using Korvel::Serialization::JSON::JsonArray;
using Korvel::Serialization::JSON::JsonDictionary;

Korvel::Core::SharedPointer<ModelAsset> readGltfDocument(GltfImportContext& context, const JsonDictionary& document);

void readGltfBuffer(GltfImportContext& context, const JsonDictionary& object);
void readGltfBufferView(GltfImportContext& context, const JsonDictionary& object);
void readGltfAccessor(GltfImportContext& context, const JsonDictionary& object);
void readGltfImage(GltfImportContext& context, const JsonDictionary& object);
void readGltfSampler(GltfImportContext& context, const JsonDictionary& object);
void readGltfTexture(GltfImportContext& context, const JsonDictionary& object);
void readGltfMaterial(GltfImportContext& context, const JsonDictionary& object);
void readGltfMesh(GltfImportContext& context, const JsonDictionary& object);
void readGltfSkin(GltfImportContext& context, const JsonDictionary& object);
// All nodes first, then all children lists: children may name later nodes. A node listed
// twice, a node with two parents or a cycle raises Error.
void readGltfNodes(GltfImportContext& context, const JsonArray& nodes);
// The joints and skeletons of the skins made by readGltfSkin, once the nodes exist.
void readGltfSkinJointLists(GltfImportContext& context, const JsonArray& skins);
void readGltfScene(GltfImportContext& context, const JsonDictionary& object);
void readGltfAnimation(GltfImportContext& context, const JsonDictionary& object);

} // namespace Brevon::Runtime
