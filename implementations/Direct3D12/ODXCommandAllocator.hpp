// The memory that command lists record into.
#pragma once

#include "CInterface/Ref.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

namespace OrixD3D12 {

class ODXCommandAllocator final : public orix::command_allocator {
public:
    // Empty for a type outside 1 to 4 or when the device refuses.
    static orix::ref<orix::command_allocator> create(
        const orix::ref<orix::device>& device, orix_command_list_type type);

    orix_error reset() override;

    ID3D12CommandAllocator* d3dAllocator() const { return allocator.get(); }
    orix_command_list_type type() const { return listType; }

private:
    orix::ref<orix::device> device;
    ComPointer<ID3D12CommandAllocator> allocator;
    orix_command_list_type listType = 0;
};

} // namespace OrixD3D12
