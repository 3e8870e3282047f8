/*
 * Creates D3D12 buffers, moves bytes between them and the CPU, and fills the view descriptions
 * that bind them. Uploads and reads check mapping flags, range and pointer, then either map the
 * resource and copy in place or record a GPU copy through the device's staging buffer and wait for
 * it. The staging ways expect the resource in the state of its main usage and put it back there.
 * The view methods record nothing; they work from the GPU address and sizes stored at creation.
 */
#include "Direct3D12/ODXBuffer.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ResourceStates.hpp"

#include <cstring>

namespace OrixD3D12 {
namespace {

// D3D12 wants constant buffer views to cover a multiple of 256 bytes, so the resource width and
// the view size are both rounded with this.
constexpr uint32_t constantBufferAlignment = 256;

// Dynamic storage opens the CPU access that the heap offers.
orix_mapping_flags completedMappingFlags(const orix_buffer_description& description)
{
    orix_mapping_flags flags = description.mapping_flags;
    if (flags & ORIX_MAPPING_DYNAMIC_STORAGE) {
        switch (description.heap_type) {
        case ORIX_HEAP_TYPE_HOST_TO_DEVICE: flags |= ORIX_MAPPING_WRITE; break;
        case ORIX_HEAP_TYPE_HOST: flags |= ORIX_MAPPING_READ | ORIX_MAPPING_WRITE; break;
        case ORIX_HEAP_TYPE_DEVICE_TO_HOST: flags |= ORIX_MAPPING_READ; break;
        // A device heap gains no access here, so unless the description asks for some itself,
        // dynamic uploads and reads go through staging.
        default: break;
        }
    }
    return flags;
}

} // namespace

orix::ref<orix::buffer> ODXBuffer::create(
    const orix::ref<orix::device>& device, const orix_buffer_description& description, const void* initialData)
{
    ODXDevice* owner = deviceOf(device);
    orix::ref<orix::buffer> created = orix::makeObject<ODXBuffer>();
    auto* buffer = created.as<ODXBuffer>();
    // Held weakly, so a buffer does not keep its device alive; the staging methods must lock it
    // and fail once it is gone.
    buffer->device = orix::weak_ref<orix::device>(device);
    buffer->bufferDescription = description;
    buffer->bufferDescription.mapping_flags = completedMappingFlags(description);

    UINT64 width = description.size;
    // A uniform buffer of 300 bytes gets a resource of 512, which leaves room to round up a view
    // of its last bytes. The size in bufferDescription stays 300 and bounds what callers may
    // touch.
    if (description.usage & ORIX_BUFFER_USAGE_UNIFORM_BUFFER)
        width = (width + constantBufferAlignment - 1) / constantBufferAlignment * constantBufferAlignment;
    D3D12_RESOURCE_FLAGS flags = D3D12_RESOURCE_FLAG_NONE;
    if (description.usage & ORIX_BUFFER_USAGE_STORAGE_BUFFER)
        flags |= D3D12_RESOURCE_FLAG_ALLOW_UNORDERED_ACCESS;
    const D3D12_RESOURCE_DESC resourceDescription{D3D12_RESOURCE_DIMENSION_BUFFER, 0, width, 1, 1, 1,
        DXGI_FORMAT_UNKNOWN, {1, 0}, D3D12_TEXTURE_LAYOUT_ROW_MAJOR, flags};
    const D3D12MA::ALLOCATION_DESC allocationDescription{
        D3D12MA::ALLOCATION_FLAG_NONE, heapTypeOf(description.heap_type), D3D12_HEAP_FLAG_NONE};
    if (FAILED(owner->allocator()->CreateResource(&allocationDescription, &resourceDescription,
            bufferState(description.heap_type, description.main_usage), nullptr, buffer->allocation.put(),
            IID_PPV_ARGS(buffer->d3dResource.put()))))
        return {};
    buffer->gpuVirtualAddress = buffer->d3dResource->GetGPUVirtualAddress();
    buffer->resourceWidth = width;

    if (initialData != nullptr) {
        // uploadBufferData refuses buffers without dynamic storage, so the flag is lent for this
        // one call and taken back before the result is looked at. As completedMappingFlags has
        // already run, the flag brings no write access with it.
        const orix_mapping_flags keptFlags = buffer->bufferDescription.mapping_flags;
        buffer->bufferDescription.mapping_flags |= ORIX_MAPPING_DYNAMIC_STORAGE;
        const orix_error result = buffer->uploadBufferData(0, description.size, initialData);
        buffer->bufferDescription.mapping_flags = keptFlags;
        if (result != ORIX_OK)
            return {};
    }
    return created;
}

ODXBuffer::~ODXBuffer()
{
    // The resource is let go before the allocation that provides its memory.
    d3dResource.reset();
    allocation.reset();
}

// The parameters are 64-bit so that the sum of the 32-bit values passed in cannot wrap: 4294967295
// + 2 is refused instead of becoming 1.
bool ODXBuffer::rangeFits(uint64_t offset, uint64_t size) const
{
    return offset + size <= bufferDescription.size;
}

// Null stands both for a buffer without CPU access and for a failed Map.
void* ODXBuffer::mapBuffer(orix_mapping_flags flags)
{
    if (!(bufferDescription.mapping_flags & (ORIX_MAPPING_READ | ORIX_MAPPING_WRITE)))
        return nullptr;
    // Tells the driver what the CPU will read: the whole buffer, or nothing when the range is 0 to
    // 0.
    const D3D12_RANGE readRange{0, (flags & ORIX_MAPPING_READ) ? SIZE_T{bufferDescription.size} : 0};
    void* pointer = nullptr;
    if (FAILED(d3dResource->Map(0, &readRange, &pointer)))
        return nullptr;
    return pointer;
}

orix_error ODXBuffer::unmapBuffer()
{
    // A null written range means that the whole resource may have changed, which holds for any
    // caller.
    d3dResource->Unmap(0, nullptr);
    return ORIX_OK;
}

orix_error ODXBuffer::getDescription(orix_buffer_description* description)
{
    if (description == nullptr)
        return ORIX_NULL_POINTER;
    *description = bufferDescription;
    return ORIX_OK;
}

orix_error ODXBuffer::uploadBufferData(uint32_t offset, uint32_t size, const void* data)
{
    const orix_mapping_flags flags = bufferDescription.mapping_flags;
    if (!(flags & ORIX_MAPPING_DYNAMIC_STORAGE))
        return ORIX_UNSUPPORTED;
    if (!rangeFits(offset, size))
        return ORIX_ERROR;
    if (data == nullptr)
        return ORIX_NULL_POINTER;
    // Memory the CPU can write is written in place, initial data included: copies into a
    // resource of the upload heap are not allowed. The upload heap is writable whatever the
    // access flags say, so it is mapped here even for a buffer that mapBuffer would refuse.
    if ((flags & ORIX_MAPPING_WRITE) || heapTypeOf(bufferDescription.heap_type) == D3D12_HEAP_TYPE_UPLOAD) {
        const D3D12_RANGE nothingRead{0, 0};
        void* pointer = nullptr;
        if (FAILED(d3dResource->Map(0, &nothingRead, &pointer)))
            return ORIX_ERROR;
        std::memcpy(static_cast<std::byte*>(pointer) + offset, data, size);
        return unmapBuffer();
    }
    return uploadThroughStaging(offset, size, data);
}

orix_error ODXBuffer::readBufferData(uint32_t offset, uint32_t size, void* data)
{
    const orix_mapping_flags flags = bufferDescription.mapping_flags;
    // Either flag is enough: read access maps the buffer, dynamic storage alone leads to staging.
    if (!(flags & (ORIX_MAPPING_READ | ORIX_MAPPING_DYNAMIC_STORAGE)))
        return ORIX_UNSUPPORTED;
    if (!rangeFits(offset, size))
        return ORIX_ERROR;
    if (data == nullptr)
        return ORIX_NULL_POINTER;
    if (size == 0)
        return ORIX_OK;
    if (flags & ORIX_MAPPING_READ) {
        void* pointer = mapBuffer(ORIX_MAPPING_READ);
        if (pointer == nullptr)
            return ORIX_ERROR;
        std::memcpy(data, static_cast<const std::byte*>(pointer) + offset, size);
        return unmapBuffer();
    }
    return readThroughStaging(offset, size, data);
}

// The mutex stays locked from sizing the staging buffer to the end of the wait, as another upload
// could otherwise replace the bytes or the recorded commands. The device reference is declared
// before the lock and so outlives it.
orix_error ODXBuffer::uploadThroughStaging(uint32_t offset, uint32_t size, const void* data)
{
    const orix::ref<orix::device> owner = device.lock();
    if (!owner)
        return ORIX_INVALID_OPERATION;
    ODXDevice* odxDevice = deviceOf(owner);
    StagingTransferContext& transfer = odxDevice->uploadTransfer();
    std::lock_guard lock(transfer.mutex());
    if (!transfer.ensureStaging(odxDevice->allocator(), size))
        return ORIX_ERROR;
    std::memcpy(transfer.transferPointer(), data, size);
    if (!transfer.resetList())
        return ORIX_ERROR;
    ID3D12GraphicsCommandList* list = transfer.list();
    const orix_heap_type heap = bufferDescription.heap_type;
    // The copy needs the copy destination state. Returning to main_usage afterwards matters
    // because the next transfer starts from there.
    transitionBuffer(list, d3dResource.get(), heap, bufferDescription.main_usage, ORIX_BUFFER_USAGE_COPY_DESTINATION);
    list->CopyBufferRegion(d3dResource.get(), offset, transfer.staging(), 0, size);
    transitionBuffer(list, d3dResource.get(), heap, ORIX_BUFFER_USAGE_COPY_DESTINATION, bufferDescription.main_usage);
    return transfer.submitAndWait() ? ORIX_OK : ORIX_ERROR;
}

// Mirrors the upload, with the bytes copied out last. The staging memory is mapped only after
// submitAndWait, since the data is not there before the GPU has finished, and the lock lasts until
// the caller has its copy.
orix_error ODXBuffer::readThroughStaging(uint32_t offset, uint32_t size, void* data)
{
    const orix::ref<orix::device> owner = device.lock();
    if (!owner)
        return ORIX_INVALID_OPERATION;
    ODXDevice* odxDevice = deviceOf(owner);
    StagingTransferContext& transfer = odxDevice->readbackTransfer();
    std::lock_guard lock(transfer.mutex());
    if (!transfer.ensureStaging(odxDevice->allocator(), size) || !transfer.resetList())
        return ORIX_ERROR;
    ID3D12GraphicsCommandList* list = transfer.list();
    const orix_heap_type heap = bufferDescription.heap_type;
    transitionBuffer(list, d3dResource.get(), heap, bufferDescription.main_usage, ORIX_BUFFER_USAGE_COPY_SOURCE);
    list->CopyBufferRegion(transfer.staging(), 0, d3dResource.get(), offset, size);
    transitionBuffer(list, d3dResource.get(), heap, ORIX_BUFFER_USAGE_COPY_SOURCE, bufferDescription.main_usage);
    if (!transfer.submitAndWait() || !transfer.mapReadback())
        return ORIX_ERROR;
    std::memcpy(data, transfer.transferPointer(), size);
    transfer.unmapReadback();
    return ORIX_OK;
}

orix_error ODXBuffer::indexBufferView(uint32_t offset, uint32_t indexSize, D3D12_INDEX_BUFFER_VIEW& view) const
{
    DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN;
    switch (indexSize) {
    case 1: format = DXGI_FORMAT_R8_UINT; break;
    case 2: format = DXGI_FORMAT_R16_UINT; break;
    case 4: format = DXGI_FORMAT_R32_UINT; break;
    default: return ORIX_INVALID_PARAMETER;
    }
    // An offset equal to the size passes and gives an empty view. Offset 200 in a buffer of 1000
    // bytes gives a view of 800.
    if (offset > bufferDescription.size)
        return ORIX_OUT_OF_BOUNDS;
    view = {gpuVirtualAddress + offset, bufferDescription.size - offset, format};
    return ORIX_OK;
}

orix_error ODXBuffer::vertexBufferView(uint32_t offset, uint32_t stride, D3D12_VERTEX_BUFFER_VIEW& view) const
{
    if (offset > bufferDescription.size)
        return ORIX_OUT_OF_BOUNDS;
    view = {gpuVirtualAddress + offset, bufferDescription.size - offset, stride};
    return ORIX_OK;
}

orix_error ODXBuffer::constantBufferView(uint32_t offset, uint32_t size, D3D12_CONSTANT_BUFFER_VIEW_DESC& view) const
{
    const uint64_t roundedSize =
        (uint64_t{size} + constantBufferAlignment - 1) / constantBufferAlignment * constantBufferAlignment;
    // The bytes asked for are held against the described size, the rounded ones against the
    // resource. In a uniform buffer of 300 bytes with a resource of 512, offset 256 and size 44
    // pass: 256 + 44 = 300 and 256 + 256 = 512.
    if (uint64_t{offset} + size > bufferDescription.size || offset + roundedSize > resourceWidth)
        return ORIX_OUT_OF_BOUNDS;
    view = {gpuVirtualAddress + offset, static_cast<UINT>(roundedSize)};
    return ORIX_OK;
}

orix_error ODXBuffer::rawUnorderedAccessView(
    uint32_t offset, uint32_t size, D3D12_UNORDERED_ACCESS_VIEW_DESC& view) const
{
    if (!rangeFits(offset, size))
        return ORIX_OUT_OF_BOUNDS;
    view = {};
    view.Format = DXGI_FORMAT_R32_TYPELESS;
    view.ViewDimension = D3D12_UAV_DIMENSION_BUFFER;
    // Raw views count in 32-bit words: offset 16 and size 64 give first element 4 and 16 elements.
    view.Buffer = {offset / 4, size / 4, 0, 0, D3D12_BUFFER_UAV_FLAG_RAW};
    return ORIX_OK;
}

orix_error ODXBuffer::flushWholeBuffer()
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXBuffer::invalidateWholeBuffer()
{
    return ORIX_UNIMPLEMENTED;
}

} // namespace OrixD3D12
