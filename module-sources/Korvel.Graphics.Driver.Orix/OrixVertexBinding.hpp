// The vertex buffers bound for a vertex layout of the Orix device. The binding keeps its layout
// for the state tracker, which builds pipelines for it.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixVertexBinding final : public VertexBinding, public OrixHandleOwner<orix_vertex_binding> {
    KORVEL_CLASS(OrixVertexBinding, VertexBinding)

public:
    OrixVertexBinding() = default;
    explicit OrixVertexBinding(Core::SharedPointer<VertexLayout> layout) : vertexLayout(std::move(layout)) { }

    Core::SharedPointer<VertexLayout> getVertexLayout() const override { return vertexLayout; }
    // An empty buffer binds nothing at its index.
    void bindVertexBuffers(const Basl::Vector<Core::SharedPointer<Buffer>>& buffers) override;
    // Raises the assertion failure "theVertexBuffers size = offsets size" before any call when
    // the counts differ; offsets beyond 32 bits are not passed on.
    void bindVertexBuffersWithOffsets(
        const Basl::Vector<Core::SharedPointer<Buffer>>& buffers, const Basl::Vector<std::uint64_t>& offsets) override;

private:
    // Released before the handle, as members go before bases.
    Core::SharedPointer<VertexLayout> vertexLayout;
};

} // namespace Korvel::Graphics::Driver::Orix
