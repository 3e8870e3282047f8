/*
 * Wraps a D3D12 command allocator, created for the D3D12 counterpart of an orix list type and
 * reset to reuse its memory for new recording.
 */
#include "Direct3D12/ODXCommandAllocator.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/CommandListType.hpp"
#include "Direct3D12/ODXDevice.hpp"

namespace OrixD3D12 {

orix::ref<orix::command_allocator> ODXCommandAllocator::create(
    const orix::ref<orix::device>& device, orix_command_list_type type)
{
    const std::optional<D3D12_COMMAND_LIST_TYPE> listType = commandListTypeOf(type);
    if (!listType)
        return {};
    ComPointer<ID3D12CommandAllocator> allocator;
    if (FAILED(deviceOf(device)->d3dDevice()->CreateCommandAllocator(*listType, IID_PPV_ARGS(allocator.put()))))
        return {};
    orix::ref<orix::command_allocator> created = orix::makeObject<ODXCommandAllocator>();
    auto* object = created.as<ODXCommandAllocator>();
    object->device = device;
    object->allocator = std::move(allocator);
    object->listType = type;
    return created;
}

// D3D12 requires the GPU to be done with the lists recorded from this allocator before the reset;
// waiting for that is up to the caller.
orix_error ODXCommandAllocator::reset()
{
    return SUCCEEDED(allocator->Reset()) ? ORIX_OK : ORIX_ERROR;
}

} // namespace OrixD3D12
