/*
 * Builds allocators; the constructor is private, so create is the way to get one, with its first
 * reference already owned.
 */
#include "CommandAllocator.hpp"

#include "Device.hpp"

namespace D3D12OnVulkan {

CommandAllocator::CommandAllocator(Device& device, D3D12_COMMAND_LIST_TYPE type) : device_(&device), type_(type)
{
}

ComPointer<CommandAllocator> CommandAllocator::create(Device& device, D3D12_COMMAND_LIST_TYPE type)
{
    return ComPointer<CommandAllocator>::adopt(new CommandAllocator(device, type));
}

} // namespace D3D12OnVulkan
