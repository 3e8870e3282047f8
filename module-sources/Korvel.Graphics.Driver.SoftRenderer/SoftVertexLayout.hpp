// The vertex input format of the software device: attributes and one stride per buffer.
#pragma once

#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftVertexLayout final : public VertexLayout {
    KORVEL_CLASS(SoftVertexLayout, VertexLayout)

public:
    // A further call appends further strides and attributes.
    void addVertexAttributeBindings(
        std::span<const std::uint32_t> newStrides, std::span<const VertexAttributeDescription> newAttributes) override
    {
        for (std::uint32_t stride : newStrides)
            strides.add(stride);
        for (const VertexAttributeDescription& attribute : newAttributes)
            attributes.add(attribute);
    }

    Basl::Vector<VertexAttributeDescription> attributes;
    Basl::Vector<std::uint32_t> strides;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
