// A GPU buffer placed by the memory allocator, mapped by the CPU where its heap allows and
// filled or read synchronously through the device's transfer contexts otherwise.
#pragma once

#include "CInterface/WeakRef.hpp"

#include "D3D12OnVulkan/MemoryAllocator.hpp"

namespace OrixD3D12 {

class ODXBuffer final : public orix::buffer {
public:
    static orix::ref<orix::buffer> create(
        const orix::ref<orix::device>& device, const orix_buffer_description& description, const void* initialData);
    ~ODXBuffer() override;

    void* mapBuffer(orix_mapping_flags flags) override;
    orix_error unmapBuffer() override;
    orix_error getDescription(orix_buffer_description* description) override;
    orix_error uploadBufferData(uint32_t offset, uint32_t size, const void* data) override;
    orix_error readBufferData(uint32_t offset, uint32_t size, void* data) override;
    orix_error flushWholeBuffer() override;
    orix_error invalidateWholeBuffer() override;

    const orix_buffer_description& description() const { return bufferDescription; }
    ID3D12Resource* resource() const { return d3dResource.get(); }
    D3D12_GPU_VIRTUAL_ADDRESS gpuAddress() const { return gpuVirtualAddress; }

    // The views other objects make of the buffer; -5 when the range passes the end.
    // Index sizes 1, 2 or 4 bytes (else -4), from the offset to the end.
    orix_error indexBufferView(uint32_t offset, uint32_t indexSize, D3D12_INDEX_BUFFER_VIEW& view) const;
    orix_error vertexBufferView(uint32_t offset, uint32_t stride, D3D12_VERTEX_BUFFER_VIEW& view) const;
    // The size rounded up to 256 bytes must lie inside the resource.
    orix_error constantBufferView(uint32_t offset, uint32_t size, D3D12_CONSTANT_BUFFER_VIEW_DESC& view) const;
    // Raw 32-bit words.
    orix_error rawUnorderedAccessView(uint32_t offset, uint32_t size, D3D12_UNORDERED_ACCESS_VIEW_DESC& view) const;

private:
    bool rangeFits(uint64_t offset, uint64_t size) const;
    orix_error uploadThroughStaging(uint32_t offset, uint32_t size, const void* data);
    orix_error readThroughStaging(uint32_t offset, uint32_t size, void* data);

    orix::weak_ref<orix::device> device;
    orix_buffer_description bufferDescription{};
    ComPointer<ID3D12Resource> d3dResource;
    ComPointer<D3D12MA::Allocation> allocation;
    D3D12_GPU_VIRTUAL_ADDRESS gpuVirtualAddress = 0;
    UINT64 resourceWidth = 0;
};

} // namespace OrixD3D12
