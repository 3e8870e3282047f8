// The member names that the glTF section readers look up, made once.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Brevon::Runtime::GltfKeys {

// These are inline variables, so all source files that include the header share one string object
// per key instead of building their own. The readers take keys by const reference, so a lookup
// makes no temporary string. The text must match the glTF member name exactly, including case.
inline const Basl::String accessors = "accessors";
inline const Basl::String alphaCutoff = "alphaCutoff";
inline const Basl::String alphaMode = "alphaMode";
inline const Basl::String animations = "animations";
inline const Basl::String attributes = "attributes";
inline const Basl::String baseColorFactor = "baseColorFactor";
inline const Basl::String baseColorTexture = "baseColorTexture";
inline const Basl::String buffer = "buffer";
inline const Basl::String bufferView = "bufferView";
inline const Basl::String bufferViews = "bufferViews";
// Plural keys such as this one name the document's arrays; the singular form, "buffer", is the
// member by which one element gives its index into that array.
inline const Basl::String buffers = "buffers";
inline const Basl::String byteLength = "byteLength";
inline const Basl::String byteOffset = "byteOffset";
inline const Basl::String byteStride = "byteStride";
inline const Basl::String channels = "channels";
inline const Basl::String children = "children";
inline const Basl::String componentType = "componentType";
inline const Basl::String count = "count";
inline const Basl::String doubleSided = "doubleSided";
inline const Basl::String emissiveFactor = "emissiveFactor";
inline const Basl::String emissiveTexture = "emissiveTexture";
inline const Basl::String images = "images";
// Read inside a texture-info object, where it gives the position of a texture in the asset's list.
inline const Basl::String index = "index";
inline const Basl::String indices = "indices";
inline const Basl::String input = "input";
inline const Basl::String interpolation = "interpolation";
inline const Basl::String inverseBindMatrices = "inverseBindMatrices";
inline const Basl::String joints = "joints";
inline const Basl::String material = "material";
inline const Basl::String materials = "materials";
inline const Basl::String matrix = "matrix";
inline const Basl::String max = "max";
inline const Basl::String mesh = "mesh";
inline const Basl::String meshes = "meshes";
inline const Basl::String metallicFactor = "metallicFactor";
inline const Basl::String metallicRoughnessTexture = "metallicRoughnessTexture";
inline const Basl::String mimeType = "mimeType";
inline const Basl::String min = "min";
inline const Basl::String mode = "mode";
inline const Basl::String name = "name";
inline const Basl::String node = "node";
// Used at two levels: the document's array of node objects, and a scene's array of plain node
// numbers.
inline const Basl::String nodes = "nodes";
inline const Basl::String normalTexture = "normalTexture";
inline const Basl::String normalized = "normalized";
inline const Basl::String occlusionTexture = "occlusionTexture";
inline const Basl::String output = "output";
inline const Basl::String path = "path";
inline const Basl::String pbrMetallicRoughness = "pbrMetallicRoughness";
inline const Basl::String primitives = "primitives";
inline const Basl::String rotation = "rotation";
inline const Basl::String roughnessFactor = "roughnessFactor";
inline const Basl::String sampler = "sampler";
// Shared by two unrelated lists: the document's texture samplers and the keyframe samplers inside
// one animation. The singular "sampler" is shared in the same way, by textures and animation
// channels.
inline const Basl::String samplers = "samplers";
inline const Basl::String scale = "scale";
inline const Basl::String scenes = "scenes";
inline const Basl::String skeleton = "skeleton";
inline const Basl::String skin = "skin";
inline const Basl::String skins = "skins";
inline const Basl::String source = "source";
// The kind of value depends on the owner: a number in a buffer view, an object with a path and a
// node in an animation channel.
inline const Basl::String target = "target";
inline const Basl::String textures = "textures";
inline const Basl::String translation = "translation";
inline const Basl::String type = "type";
inline const Basl::String uri = "uri";
// Not a member name: the readers pass it as the fallback text when an optional string such as
// "uri", "mimeType" or "alphaMode" is absent.
inline const Basl::String empty = "";

} // namespace Brevon::Runtime::GltfKeys
