// The vertex attributes of a geometry: one accessor per shader input location.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetAccessor.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/VertexAttributeLocation.hpp"

#include "Korvel.Graphics.Core.Math/Box.hpp"

namespace Brevon::Runtime {

struct ModelAssetVertexAttribute {
    Korvel::Core::SharedPointer<ModelAssetAccessor> accessor;
    VertexAttributeLocation location = VertexAttributeLocation::Position;
};

class ModelAssetVertexBinding : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetVertexBinding, ModelAssetElement)

public:
    // A binding without attributes, added to the asset's vertex bindings.
    static Korvel::Core::SharedPointer<ModelAssetVertexBinding> create(ModelAsset& asset);

    void appendAttribute(const ModelAssetVertexAttribute& attribute) { attributes.add(attribute); }
    // Describes interleaved data laid out by the caller: a new accessor of the view's asset over
    // the view at byteOffset, appended with its location (the list is not re-sorted). The view
    // must belong to a live asset.
    void addAttribute(const Korvel::Core::SharedPointer<ModelAssetBufferView>& bufferView, std::uint64_t byteOffset,
        Korvel::Graphics::Raster::PixelFormat::Number format, VertexAttributeLocation location);
    // Records over the same view become adjacent and ordered by location; distinct views keep a
    // fixed but arbitrary order (their addresses).
    void sortAttributes();
    // The accessor of the first record with the location, or an empty reference.
    Korvel::Core::SharedPointer<ModelAssetAccessor> getAccessorWithLocation(VertexAttributeLocation location) const;
    bool hasAttribute(VertexAttributeLocation location) const;
    // The box, widened to float64, becomes min and max of every accessor at Position.
    void setPositionBounds(const Korvel::Graphics::Math::Box& box);

    Basl::Vector<ModelAssetVertexAttribute> attributes;
};

} // namespace Brevon::Runtime
