/*
 * Wraps a Direct3D 12 resource together with its description, its default view and synchronous
 * transfers of its data. create allocates a resource and passes it to adopt, which also serves
 * resources made elsewhere. Between operations a texture rests in the state of its main usage;
 * each transfer moves one subresource out of that state and back. Reads and uploads share
 * checkTransfer, recordStagingCopy and copyLevel, and hold the transfer context's mutex for as
 * long as they use its staging buffer and command list.
 */
#include "Direct3D12/ODXTexture.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/DepthStencilFormats.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXTextureView.hpp"
#include "Direct3D12/ResourceStates.hpp"

#include <algorithm>
#include <cstring>

namespace OrixD3D12 {
namespace {

// A cube is a 2D resource whose faces are array layers; create multiplies its layer count by six
// to match.
std::optional<D3D12_RESOURCE_DIMENSION> dimensionOf(orix_texture_type type)
{
    switch (type) {
    case ORIX_TEXTURE_TYPE_BUFFER: return D3D12_RESOURCE_DIMENSION_BUFFER;
    case ORIX_TEXTURE_TYPE_1D: return D3D12_RESOURCE_DIMENSION_TEXTURE1D;
    case ORIX_TEXTURE_TYPE_2D:
    case ORIX_TEXTURE_TYPE_CUBE: return D3D12_RESOURCE_DIMENSION_TEXTURE2D;
    case ORIX_TEXTURE_TYPE_3D: return D3D12_RESOURCE_DIMENSION_TEXTURE3D;
    default: return std::nullopt;
    }
}

D3D12_RESOURCE_FLAGS resourceFlagsOf(orix_texture_usage_mask usage)
{
    D3D12_RESOURCE_FLAGS flags = D3D12_RESOURCE_FLAG_NONE;
    if (usage & ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT)
        flags |= D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET;
    if (usage & (ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT | ORIX_TEXTURE_USAGE_STENCIL_ATTACHMENT)) {
        flags |= D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL;
        // Direct3D 12 allows the deny flag only together with the depth-stencil flag, so it is set
        // inside this branch. A depth texture that is also sampled or used as storage must stay
        // visible to shaders and goes without it.
        if (!(usage & (ORIX_TEXTURE_USAGE_SAMPLED | ORIX_TEXTURE_USAGE_STORAGE)))
            flags |= D3D12_RESOURCE_FLAG_DENY_SHADER_RESOURCE;
    }
    if (usage & ORIX_TEXTURE_USAGE_STORAGE)
        flags |= D3D12_RESOURCE_FLAG_ALLOW_UNORDERED_ACCESS;
    return flags;
}

// Copies a level between the caller's rows and the staging rows. Only the texel bytes of each
// row move, so a caller pitch wider than the level never reads or writes past a staging row.
void copyRows(const TextureFootprint& layout, std::byte* staging, std::byte* caller, uint32_t pitch,
    uint32_t slicePitch, bool toStaging)
{
    // Both sides are addressed by their own pitches. With 400 row bytes, a staging pitch of 512
    // and a caller pitch of 400, row 2 lies at byte 1024 in staging and 800 at the caller. A
    // slicePitch of 0 means tightly stacked slices: 50 rows of 400 bytes make 20000.
    const UINT64 rowPitch = layout.footprint.RowPitch;
    const UINT64 callerSlicePitch = slicePitch != 0 ? slicePitch : UINT64{pitch} * layout.rowCount;
    // The smaller size wins, so a caller pitch below the level's row bytes moves only that many
    // bytes per row.
    const UINT64 rowBytes = std::min<UINT64>(pitch, layout.rowBytes);
    for (UINT z = 0; z < layout.footprint.Depth; ++z) {
        for (UINT row = 0; row < layout.rowCount; ++row) {
            std::byte* stagingRow = staging + z * layout.slicePitch + row * rowPitch;
            std::byte* callerRow = caller + z * callerSlicePitch + UINT64{row} * pitch;
            if (toStaging)
                std::memcpy(stagingRow, callerRow, rowBytes);
            else
                std::memcpy(callerRow, stagingRow, rowBytes);
        }
    }
}

// Between the caller's layout and the staging one: a single copy of every slice when the two
// match exactly (and no region asks for rows), else row by row.
void copyLevel(const TextureFootprint& layout, std::byte* staging, std::byte* caller, uint32_t pitch,
    uint32_t slicePitch, bool withRegion, bool toStaging)
{
    // Both pitches have to match for the single copy. A slicePitch of 0 differs from any nonzero
    // staging slice pitch and so takes the row path, which works out the default.
    if (!withRegion && pitch == layout.footprint.RowPitch && slicePitch == layout.slicePitch) {
        if (toStaging)
            std::memcpy(staging, caller, layout.transferSize);
        else
            std::memcpy(caller, staging, layout.transferSize);
        return;
    }
    copyRows(layout, staging, caller, pitch, slicePitch, toStaging);
}

D3D12_TEXTURE_COPY_LOCATION stagingLocation(ID3D12Resource* staging, const TextureFootprint& layout)
{
    D3D12_TEXTURE_COPY_LOCATION location{staging, D3D12_TEXTURE_COPY_TYPE_PLACED_FOOTPRINT, {}};
    // The footprint starts at offset 0 of the staging buffer, the same place where copyLevel
    // begins.
    location.PlacedFootprint = {0, layout.footprint};
    return location;
}

D3D12_TEXTURE_COPY_LOCATION subresourceLocation(ID3D12Resource* texture, UINT subresource)
{
    D3D12_TEXTURE_COPY_LOCATION location{texture, D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX, {}};
    location.SubresourceIndex = subresource;
    return location;
}

} // namespace

orix::ref<orix::texture> ODXTexture::create(
    const orix::ref<orix::device>& device, const orix_texture_description& description)
{
    const std::optional<D3D12_RESOURCE_DIMENSION> dimension = dimensionOf(description.type);
    if (!dimension)
        return {};
    // Direct3D 12 has one field for depth and array size: a 3D texture puts its depth there, and a
    // cube with 2 layers puts 12. The multiplication is done in 64 bits so that it cannot wrap
    // before the range check.
    const uint64_t arraySize = description.type == ORIX_TEXTURE_TYPE_3D     ? description.depth
                               : description.type == ORIX_TEXTURE_TYPE_CUBE ? uint64_t{description.layers} * 6
                                                                            : description.layers;
    // The field is 16 bits wide; without this check 65536 would narrow to 0.
    if (arraySize > UINT16_MAX)
        return {};
    D3D12_RESOURCE_DESC resourceDescription{*dimension, 0, description.width, description.height,
        static_cast<UINT16>(arraySize), description.mip_levels, static_cast<DXGI_FORMAT>(description.format),
        {description.sample_count, description.sample_quality}, D3D12_TEXTURE_LAYOUT_UNKNOWN,
        resourceFlagsOf(description.usage)};

    // This is the optimized clear value, for which the resource's fast clears are prepared. Color
    // and DepthStencil share a union in D3D12_CLEAR_VALUE, so only one of them is filled in.
    D3D12_CLEAR_VALUE clearValue{};
    clearValue.Format = static_cast<DXGI_FORMAT>(description.format);
    if (formatHasDepth(description.format))
        clearValue.DepthStencil = {1.0f, 0};
    else
        clearValue.Color[0] = 1.0f;
    // Direct3D 12 rejects a clear value on resources that are neither render targets nor
    // depth-stencil, so other usages pass null.
    const bool withClearValue =
        description.usage & (ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT | ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT);

    ComPointer<D3D12MA::Allocation> allocation;
    ComPointer<ID3D12Resource> resource;
    const D3D12MA::ALLOCATION_DESC allocationDescription{
        D3D12MA::ALLOCATION_FLAG_NONE, heapTypeOf(description.heap_type), D3D12_HEAP_FLAG_NONE};
    // The initial state comes from main_usage, which is the state recordStagingCopy expects to
    // transition from.
    if (FAILED(deviceOf(device)->allocator()->CreateResource(&allocationDescription, &resourceDescription,
            textureState(description.heap_type, description.main_usage), withClearValue ? &clearValue : nullptr,
            allocation.put(), IID_PPV_ARGS(resource.put()))))
        return {};
    // adopt fills in everything but the allocation, which is attached afterwards. Adopted back
    // buffers leave it empty.
    orix::ref<orix::texture> created = adopt(device, description, std::move(resource));
    created.as<ODXTexture>()->allocation = std::move(allocation);
    return created;
}

orix::ref<orix::texture> ODXTexture::adopt(const orix::ref<orix::device>& device,
    const orix_texture_description& description, ComPointer<ID3D12Resource> resource)
{
    // The resource must not be null, since its description is read from it, and that has to happen
    // before the move empties the parameter.
    orix::ref<orix::texture> created = orix::makeObject<ODXTexture>();
    auto* texture = created.as<ODXTexture>();
    texture->device = device;
    texture->textureDescription = description;
    // The resource's own description: a mip count of 0 has become the whole chain.
    texture->d3dDescription = resource->GetDesc();
    texture->d3dResource = std::move(resource);
    return created;
}

ODXTexture::~ODXTexture()
{
    // Released explicitly so that the view goes first and the memory last. Members are destroyed
    // in reverse order of declaration, which would drop the allocation before the resource.
    cachedFullView.reset();
    d3dResource.reset();
    allocation.reset();
}

orix_error ODXTexture::getDescription(orix_texture_description* description)
{
    // The caller gets the description given at creation, so a mip count passed as 0 is still 0
    // here, while d3dDescription holds the real count.
    if (description == nullptr)
        return ORIX_NULL_POINTER;
    *description = textureDescription;
    return ORIX_OK;
}

void* ODXTexture::mapLevel(uint32_t, uint32_t, orix_mapping_flags, const orix_region3d*)
{
    // Mapping yields null for every argument; texel data goes through the read and upload methods
    // instead.
    return nullptr;
}

orix_error ODXTexture::unmapLevel()
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXTexture::checkTransfer(const void* pointer, orix_texture_usage_mask copyUsage, uint32_t level,
    uint32_t arrayIndex, TextureFootprint& footprint, UINT& subresource) const
{
    // The checks run from pointer to usage, range and format, and the two output parameters are
    // written only when all of them pass.
    if (pointer == nullptr)
        return ORIX_NULL_POINTER;
    if (!(textureDescription.usage & copyUsage))
        return ORIX_INVALID_OPERATION;
    // For a 3D texture DepthOrArraySize holds the depth, so it counts as a single layer and
    // arrayIndex must be 0.
    const UINT layers = textureDescription.type == ORIX_TEXTURE_TYPE_3D ? 1 : d3dDescription.DepthOrArraySize;
    if (level >= d3dDescription.MipLevels || arrayIndex >= layers)
        return ORIX_OUT_OF_BOUNDS;
    const std::optional<TextureFootprint> levelFootprint = footprintOfLevel(textureDescription, level);
    if (!levelFootprint)
        return ORIX_UNSUPPORTED;
    footprint = *levelFootprint;
    // Mips vary fastest: with 10 levels, level 3 of layer 2 is subresource 3 + 2 * 10 = 23.
    subresource = subresourceIndex(level, arrayIndex);
    return ORIX_OK;
}

void ODXTexture::recordStagingCopy(ID3D12GraphicsCommandList* list, ID3D12Resource* staging,
    const TextureFootprint& layout, UINT subresource, bool toTexture) const
{
    const orix_texture_usage_mask copyUsage =
        toTexture ? ORIX_TEXTURE_USAGE_COPY_DESTINATION : ORIX_TEXTURE_USAGE_COPY_SOURCE;
    const orix_heap_type heap = textureDescription.heap_type;
    const orix_texture_usage_mask mainUsage = textureDescription.main_usage;
    // The copy needs the subresource in a copy state, and the closing transition restores the main
    // usage so that later command lists find the state they assume. Other subresources are left
    // alone.
    transitionTexture(list, d3dResource.get(), heap, mainUsage, copyUsage, subresource);
    const D3D12_TEXTURE_COPY_LOCATION texture = subresourceLocation(d3dResource.get(), subresource);
    const D3D12_TEXTURE_COPY_LOCATION footprint = stagingLocation(staging, layout);
    // Null boxes copy the whole level in both directions.
    if (toTexture)
        list->CopyTextureRegion(&texture, 0, 0, 0, &footprint, nullptr);
    else
        list->CopyTextureRegion(&footprint, 0, 0, 0, &texture, nullptr);
    transitionTexture(list, d3dResource.get(), heap, copyUsage, mainUsage, subresource);
}

orix_error ODXTexture::readTextureData(
    uint32_t level, uint32_t arrayIndex, uint32_t pitch, uint32_t slicePitch, void* buffer)
{
    // Null region and size let copyLevel use its single copy when the pitches match.
    return readTextureSubData(level, arrayIndex, pitch, slicePitch, nullptr, nullptr, buffer);
}

orix_error ODXTexture::readTextureSubData(uint32_t level, uint32_t arrayIndex, uint32_t pitch, uint32_t slicePitch,
    const orix_region3d* region, const orix_size3d* size, void* buffer)
{
    TextureFootprint layout{};
    UINT subresource = 0;
    // Invalid arguments are turned away before the shared transfer context is locked.
    if (const orix_error checked =
            checkTransfer(buffer, ORIX_TEXTURE_USAGE_COPY_SOURCE, level, arrayIndex, layout, subresource);
        checked != ORIX_OK)
        return checked;

    ODXDevice* owner = deviceOf(device);
    StagingTransferContext& transfer = owner->readbackTransfer();
    // Held until return, because the staging memory is still being read after the GPU has
    // finished; another transfer could otherwise overwrite it.
    std::lock_guard lock(transfer.mutex());
    if (!transfer.ensureStaging(owner->allocator(), layout.transferSize) || !transfer.resetList())
        return ORIX_ERROR;
    recordStagingCopy(transfer.list(), transfer.staging(), layout, subresource, false);
    // The readback memory holds the texels only once the GPU copy has completed, so the wait comes
    // before the mapping.
    if (!transfer.submitAndWait() || !transfer.mapReadback())
        return ORIX_ERROR;
    copyLevel(layout, transfer.transferPointer(), static_cast<std::byte*>(buffer), pitch, slicePitch,
        region != nullptr || size != nullptr, false);
    transfer.unmapReadback();
    return ORIX_OK;
}

orix_error ODXTexture::uploadTextureData(
    uint32_t level, uint32_t arrayIndex, uint32_t pitch, uint32_t slicePitch, const void* data)
{
    return uploadTextureSubData(level, arrayIndex, pitch, slicePitch, nullptr, nullptr, data);
}

orix_error ODXTexture::uploadTextureSubData(uint32_t level, uint32_t arrayIndex, uint32_t pitch, uint32_t slicePitch,
    const orix_region3d* region, const orix_size3d* size, const void* data)
{
    TextureFootprint layout{};
    UINT subresource = 0;
    if (const orix_error checked =
            checkTransfer(data, ORIX_TEXTURE_USAGE_COPY_DESTINATION, level, arrayIndex, layout, subresource);
        checked != ORIX_OK)
        return checked;

    ODXDevice* owner = deviceOf(device);
    StagingTransferContext& transfer = owner->uploadTransfer();
    std::lock_guard lock(transfer.mutex());
    // The staging buffer must be large enough before its pointer is taken, and it is filled before
    // the submission because the GPU reads it when the list executes.
    if (!transfer.ensureStaging(owner->allocator(), layout.transferSize))
        return ORIX_ERROR;
    // The caller's bytes are only read.
    copyLevel(layout, transfer.transferPointer(), const_cast<std::byte*>(static_cast<const std::byte*>(data)), pitch,
        slicePitch, region != nullptr || size != nullptr, true);
    if (!transfer.resetList())
        return ORIX_ERROR;
    recordStagingCopy(transfer.list(), transfer.staging(), layout, subresource, true);
    // The wait lets the next transfer reuse the staging buffer once the lock is released, and the
    // texture holds the new data when this returns ORIX_OK.
    return transfer.submitAndWait() ? ORIX_OK : ORIX_ERROR;
}

orix_error ODXTexture::getFullViewDescription(orix_texture_view_description* description)
{
    if (description == nullptr)
        return ORIX_NULL_POINTER;
    *description = {};
    description->type = textureDescription.type;
    description->format = textureDescription.format;
    description->sample_count = textureDescription.sample_count;
    description->swizzle_r = ORIX_COMPONENT_SWIZZLE_RED;
    description->swizzle_g = ORIX_COMPONENT_SWIZZLE_GREEN;
    description->swizzle_b = ORIX_COMPONENT_SWIZZLE_BLUE;
    description->swizzle_a = ORIX_COMPONENT_SWIZZLE_ALPHA;
    // The whole usage mask is passed on as the aspect.
    description->aspect = textureDescription.usage;
    description->first_mip_level = 0;
    // Uses the resource's real mip count, since the creation description may still say 0.
    description->mip_level_count = d3dDescription.MipLevels;
    description->first_layer = 0;
    // A single layer is written as 0 and other counts as they are, so 1 gives 0 and 4 gives 4.
    description->layer_count = textureDescription.layers == 1 ? 0 : textureDescription.layers;
    return ORIX_OK;
}

orix_texture_view ODXTexture::createView(const orix_texture_view_description* description)
{
    if (description == nullptr)
        return nullptr;
    // Makes a new view on each call, unlike fullView, and hands its reference to the caller.
    return ODXTextureView::create(device, orix::selfRef<orix::texture>(this), *description).disownHandle();
}

orix::ref<orix::texture_view> ODXTexture::fullView()
{
    // The view is made on first use and kept until the texture is destroyed, so repeated calls
    // return the same one.
    if (!cachedFullView) {
        orix_texture_view_description description{};
        getFullViewDescription(&description);
        cachedFullView = ODXTextureView::create(device, orix::selfRef<orix::texture>(this), description);
    }
    return cachedFullView;
}

orix_texture_view ODXTexture::getOrCreateFullView()
{
    // Gives up the handle of the returned copy, so the caller owns a reference while the cached
    // one stays in place.
    return fullView().disownHandle();
}

} // namespace OrixD3D12
