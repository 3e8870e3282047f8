// How the section readers take values from a document object: names, and indices resolved
// against the lists that earlier sections filled (an index beyond its list raises the generated
// index-check failure; a missing required key "Failed to find key in dictionary").
#pragma once

#include "Brevon.Runtime.ModelImporters/Gltf/GltfKeys.hpp"

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

namespace Brevon::Runtime::GltfReading {

using Korvel::Serialization::JSON::JsonArray;
using Korvel::Serialization::JSON::JsonDictionary;
using Korvel::Serialization::JSON::JsonValue;

inline void readName(ModelAssetElement& element, const JsonDictionary& object)
{
    element.name = object.getStringOr(GltfKeys::name, GltfKeys::empty);
}

template <class Element>
const Korvel::Core::SharedPointer<Element>& requiredElement(
    const JsonDictionary& object, const Basl::String& key, const ElementList<Element>& list)
{
    return list.at(object.getUnsigned(key));
}

// Empty when the key is absent.
template <class Element>
Korvel::Core::SharedPointer<Element> optionalElement(
    const JsonDictionary& object, const Basl::String& key, const ElementList<Element>& list)
{
    const JsonValue* value = object.find(key);
    if (value == nullptr)
        return {};
    return list.at(value->asUnsigned());
}

// The object at the key, or null when the key is absent; another kind raises BadVariantAccess.
inline const JsonDictionary* optionalObject(const JsonDictionary& object, const Basl::String& key)
{
    const JsonValue* value = object.find(key);
    return value ? value->asObject().get() : nullptr;
}

inline const JsonArray* optionalArray(const JsonDictionary& object, const Basl::String& key)
{
    const JsonValue* value = object.find(key);
    return value ? value->asArray().get() : nullptr;
}

// Calls read(object) for every element, each of which must be an object.
template <class Read>
void forEachObject(const JsonArray& array, Read&& read)
{
    for (const JsonValue& element : array.elements())
        read(*element.asObject());
}

} // namespace Brevon::Runtime::GltfReading
