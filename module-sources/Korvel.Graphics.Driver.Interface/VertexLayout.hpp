// The vertex input format of pipelines.
#pragma once

#include "Korvel.Graphics.Driver.Interface/VertexLayoutDescription.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>
#include <span>

namespace Korvel::Graphics::Driver {

// Abstract base that a device's layout objects derive from; the virtual call below is its sole
// operation of its own, and takes strides and attributes together.
class VertexLayout : public Core::Shareable {
    KORVEL_CLASS(VertexLayout, Core::Shareable)

public:
    virtual void addVertexAttributeBindings(
        std::span<const std::uint32_t> strides, std::span<const VertexAttributeDescription> attributes) = 0;
};

} // namespace Korvel::Graphics::Driver
