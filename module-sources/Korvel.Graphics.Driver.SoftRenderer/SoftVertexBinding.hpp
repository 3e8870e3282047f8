// The vertex buffers bound for a software vertex layout, resolved to addresses when bound.
// The buffers are kept alive and their sizes bound every vertex fetch.
#pragma once

#include "Korvel.Graphics.Driver.SoftRenderer/SoftVertexLayout.hpp"

#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftVertexBinding final : public VertexBinding {
    KORVEL_CLASS(SoftVertexBinding, VertexBinding)

public:
    // Empty for an empty layout or one of another device.
    static Core::SharedPointer<SoftVertexBinding> create(const Core::SharedPointer<VertexLayout>& layout);

    Core::SharedPointer<VertexLayout> getVertexLayout() const override { return vertexLayout; }
    // Both raise the assertion failure, binding nothing, when a count differs from the layout's.
    void bindVertexBuffers(const Basl::Vector<Core::SharedPointer<Buffer>>& buffers) override;
    void bindVertexBuffersWithOffsets(
        const Basl::Vector<Core::SharedPointer<Buffer>>& buffers, const Basl::Vector<std::uint64_t>& offsets) override;

    const SoftVertexLayout& layout() const { return *softLayout; }

    Core::SharedPointer<VertexLayout> vertexLayout;
    SoftVertexLayout* softLayout = nullptr;
    Basl::Vector<Core::SharedPointer<Buffer>> vertexBuffers;
    Basl::Vector<std::uint64_t> offsets;
    Basl::Vector<const std::uint8_t*> bufferAddresses; // null when unbound or the offset is past the end
    Basl::Vector<std::uint64_t> availableBytes;        // from the address to the end of the buffer

private:
    void recomputeAddresses();
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
