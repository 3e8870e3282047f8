// A texture: a Direct3D 12 resource placed by the memory allocator, or a swap chain's back buffer
// adopted as it is. Its data moves synchronously through the device's transfer contexts.
#pragma once

#include "CInterface/Ref.hpp"
#include "Direct3D12/TextureFootprint.hpp"

#include "D3D12OnVulkan/MemoryAllocator.hpp"

namespace OrixD3D12 {

class StagingTransferContext;

class ODXTexture final : public orix::texture {
public:
    // Empty for a type, size or format the backend has no rule for, or when the allocator
    // refuses.
    static orix::ref<orix::texture> create(
        const orix::ref<orix::device>& device, const orix_texture_description& description);
    // A back buffer, owned by its swap chain's DXGI object.
    static orix::ref<orix::texture> adopt(const orix::ref<orix::device>& device,
        const orix_texture_description& description, ComPointer<ID3D12Resource> resource);
    ~ODXTexture() override;

    orix_error getDescription(orix_texture_description* description) override;
    void* mapLevel(uint32_t level, uint32_t arrayIndex, orix_mapping_flags flags, const orix_region3d* region) override;
    orix_error unmapLevel() override;
    orix_error readTextureData(
        uint32_t level, uint32_t arrayIndex, uint32_t pitch, uint32_t slicePitch, void* buffer) override;
    orix_error readTextureSubData(uint32_t level, uint32_t arrayIndex, uint32_t pitch, uint32_t slicePitch,
        const orix_region3d* region, const orix_size3d* size, void* buffer) override;
    orix_error uploadTextureData(
        uint32_t level, uint32_t arrayIndex, uint32_t pitch, uint32_t slicePitch, const void* data) override;
    orix_error uploadTextureSubData(uint32_t level, uint32_t arrayIndex, uint32_t pitch, uint32_t slicePitch,
        const orix_region3d* region, const orix_size3d* size, const void* data) override;
    orix_error getFullViewDescription(orix_texture_view_description* description) override;
    orix_texture_view createView(const orix_texture_view_description* description) override;
    orix_texture_view getOrCreateFullView() override;

    const orix_texture_description& description() const { return textureDescription; }
    const D3D12_RESOURCE_DESC& resourceDescription() const { return d3dDescription; }
    ID3D12Resource* resource() const { return d3dResource.get(); }
    UINT subresourceIndex(UINT level, UINT layer) const { return level + layer * d3dDescription.MipLevels; }
    orix::ref<orix::texture_view> fullView();

private:
    // The caller's pointer and the texture's copy usage checked, then the level's footprint and the
    // subresource of (level, layer); the error code of the first check that fails.
    orix_error checkTransfer(const void* pointer, orix_texture_usage_mask copyUsage, uint32_t level,
        uint32_t arrayIndex, TextureFootprint& footprint, UINT& subresource) const;
    // The subresource's copy to or from the staging footprint, between transitions from and back
    // to the main usage.
    void recordStagingCopy(ID3D12GraphicsCommandList* list, ID3D12Resource* staging, const TextureFootprint& layout,
        UINT subresource, bool toTexture) const;

    orix::ref<orix::device> device;
    orix_texture_description textureDescription{};
    D3D12_RESOURCE_DESC d3dDescription{};
    ComPointer<ID3D12Resource> d3dResource;
    ComPointer<D3D12MA::Allocation> allocation;
    orix::ref<orix::texture_view> cachedFullView;
};

} // namespace OrixD3D12
