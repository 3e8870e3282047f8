// A vertex layout of the Orix device.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixVertexLayout final : public VertexLayout, public OrixHandleOwner<orix_vertex_layout> {
    KORVEL_CLASS(OrixVertexLayout, VertexLayout)

public:
    // The attributes reach the driver unchanged: VertexAttributeDescription has the layout of
    // orix_vertex_attrib_description.
    void addVertexAttributeBindings(
        std::span<const std::uint32_t> strides, std::span<const VertexAttributeDescription> attributes) override;
};

} // namespace Korvel::Graphics::Driver::Orix
