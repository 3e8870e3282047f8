// Vertex attributes as Direct3D 12 input elements, and the buffers a binding feeds them from.
#pragma once

#include "CInterface/Ref.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vector>

namespace OrixD3D12 {

// Input elements and buffer strides that a pipeline and its vertex bindings share. Elements refer
// to buffers by slot number, the same index that stride takes.
class ODXVertexLayout final : public orix::vertex_layout {
public:
    static orix::ref<orix::vertex_layout> create(const orix::ref<orix::device>& device);

    orix_error addVertexAttributeBindings(uint32_t bufferCount, const uint32_t* strides, uint32_t attributeCount,
        const orix_vertex_attrib_description* attributes) override;

    uint32_t bufferCount() const { return vertexBufferCount; }
    // A slot without a stride reads as 0 instead of running past the vector.
    uint32_t stride(size_t buffer) const { return buffer < strides.size() ? strides[buffer] : 0; }
    // Every attribute as TEXCOORD<location>.
    const std::vector<D3D12_INPUT_ELEMENT_DESC>& elements() const { return inputElements; }

private:
    orix::ref<orix::device> device;
    uint32_t vertexBufferCount = 0;
    std::vector<D3D12_INPUT_ELEMENT_DESC> inputElements;
    std::vector<uint32_t> strides;
};

// The vertex buffers for one layout, as views ready for a command list. It holds the layout
// strongly because each bind reads the strides from it again.
class ODXVertexBinding final : public orix::vertex_binding {
public:
    static orix::ref<orix::vertex_binding> create(
        const orix::ref<orix::device>& device, const orix::ref<orix::vertex_layout>& layout);

    orix_error bindVertexBuffers(uint32_t count, const orix_buffer* buffers) override;
    orix_error bindVertexBuffersWithOffsets(
        uint32_t count, const orix_buffer* buffers, const uint32_t* offsets) override;

    const std::vector<D3D12_VERTEX_BUFFER_VIEW>& views() const { return bufferViews; }

private:
    orix::ref<orix::device> device;
    orix::ref<orix::vertex_layout> layout;
    // Same length as buffers, fixed at creation; entry i of both describes slot i.
    std::vector<D3D12_VERTEX_BUFFER_VIEW> bufferViews;
    // A view holds just a GPU address and no reference, so these references keep the bound buffers
    // alive.
    std::vector<orix::ref<orix::buffer>> buffers;
};

} // namespace OrixD3D12
