/*
 * Passes strides and vertex attributes to the driver, copying each attribute byte for byte into
 * the C record type. The assertions below guard that copy: they stop the build when the sizes, or
 * the offsets of the checked fields, no longer agree.
 */
#include "Korvel.Graphics.Driver.Orix/OrixVertexLayout.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixNarrowing.hpp"

#include <cstddef>
#include <cstring>

namespace Korvel::Graphics::Driver::Orix {

static_assert(sizeof(VertexAttributeDescription) == sizeof(orix_vertex_attrib_description));
static_assert(offsetof(VertexAttributeDescription, location) == offsetof(orix_vertex_attrib_description, binding));
static_assert(offsetof(VertexAttributeDescription, divisor) == offsetof(orix_vertex_attrib_description, divisor));

void OrixVertexLayout::addVertexAttributeBindings(
    std::span<const std::uint32_t> strides, std::span<const VertexAttributeDescription> attributes)
{
    if (!allFit32(strides.size(), attributes.size()))
        return;
    Basl::Vector<orix_vertex_attrib_description> records;
    records.reserveExactly(attributes.size());
    for (const VertexAttributeDescription& attribute : attributes) {
        orix_vertex_attrib_description record;
        // Copied with memcpy because reading one struct type through a pointer to an unrelated one
        // would break the C++ aliasing rules.
        std::memcpy(&record, &attribute, sizeof record);
        records.add(record);
    }
    orixAddVertexAttributeBindings(
        handle().get(), std::uint32_t(strides.size()), strides.data(), std::uint32_t(records.size()), records.data());
}

} // namespace Korvel::Graphics::Driver::Orix
