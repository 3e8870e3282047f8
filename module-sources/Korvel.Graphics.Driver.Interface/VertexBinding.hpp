// The vertex buffers bound for a vertex layout.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

class VertexBinding : public Core::Shareable {
    KORVEL_CLASS(VertexBinding, Core::Shareable)

public:
    virtual Core::SharedPointer<VertexLayout> getVertexLayout() const = 0;
    virtual void bindVertexBuffers(const Basl::Vector<Core::SharedPointer<Buffer>>& buffers) = 0;
    // Both vectors the same size.
    virtual void bindVertexBuffersWithOffsets(
        const Basl::Vector<Core::SharedPointer<Buffer>>& buffers, const Basl::Vector<std::uint64_t>& offsets) = 0;
};

} // namespace Korvel::Graphics::Driver
