/*
 * Keeps the attribute list of a vertex binding, where a record pairs an accessor with a shader
 * location. Records enter through addAttribute in call order and sortAttributes regroups them;
 * both lookups scan from the front. A second record at the same location is accepted, but
 * getAccessorWithLocation then gives the earlier one. Position bounds are written to the
 * accessors, so they reach only the records present when they are set.
 */
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetVertexBinding.hpp"

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include <algorithm>
#include <cstdint>

namespace Brevon::Runtime {

using Korvel::Core::SharedPointer;

SharedPointer<ModelAssetVertexBinding> ModelAssetVertexBinding::create(ModelAsset& asset)
{
    return asset.createVertexBinding();
}

void ModelAssetVertexBinding::addAttribute(const SharedPointer<ModelAssetBufferView>& bufferView,
    std::uint64_t byteOffset, Korvel::Graphics::Raster::PixelFormat::Number format, VertexAttributeLocation location)
{
    // The asset is reached through the view, so accessor and data share one asset. The count is
    // not set here.
    SharedPointer<ModelAssetAccessor> accessor = bufferView->getModelAsset()->createAccessor();
    accessor->bufferView = bufferView;
    accessor->byteOffset = byteOffset;
    accessor->format = format;
    attributes.add({std::move(accessor), location});
}

void ModelAssetVertexBinding::sortAttributes()
{
    auto viewOf = [](const ModelAssetVertexAttribute& attribute) {
        // Without an accessor the key is 0, as for an accessor without a view.
        return attribute.accessor ? reinterpret_cast<std::uintptr_t>(attribute.accessor->bufferView.get())
                                  : std::uintptr_t(0);
    };
    std::sort(attributes.begin(), attributes.end(),
        [&](const ModelAssetVertexAttribute& a, const ModelAssetVertexAttribute& b) {
            const std::uintptr_t viewA = viewOf(a);
            const std::uintptr_t viewB = viewOf(b);
            // Location decides only within one view.
            if (viewA != viewB)
                return viewA < viewB;
            return static_cast<std::uint32_t>(a.location) < static_cast<std::uint32_t>(b.location);
        });
}

SharedPointer<ModelAssetAccessor> ModelAssetVertexBinding::getAccessorWithLocation(
    VertexAttributeLocation location) const
{
    for (const ModelAssetVertexAttribute& attribute : attributes) {
        if (attribute.location == location)
            return attribute.accessor;
    }
    return {};
}

bool ModelAssetVertexBinding::hasAttribute(VertexAttributeLocation location) const
{
    return std::any_of(attributes.begin(), attributes.end(),
        [&](const ModelAssetVertexAttribute& attribute) { return attribute.location == location; });
}

void ModelAssetVertexBinding::setPositionBounds(const Korvel::Graphics::Math::Box& box)
{
    for (const ModelAssetVertexAttribute& attribute : attributes) {
        // Records without an accessor are skipped, as there is nowhere to put the bounds.
        if (attribute.location != VertexAttributeLocation::Position || !attribute.accessor)
            continue;
        // The box has three axes; the fourth component is filled with 0.
        attribute.accessor->min = {box.min.x, box.min.y, box.min.z, 0.0};
        attribute.accessor->max = {box.max.x, box.max.y, box.max.z, 0.0};
    }
}

} // namespace Brevon::Runtime
