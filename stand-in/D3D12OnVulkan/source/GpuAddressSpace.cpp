#include "GpuAddressSpace.hpp"

namespace D3D12OnVulkan {

std::uint64_t GpuAddressSpace::reserve(Resource& resource, std::uint64_t size)
{
    // 64 KiB granules with one unused granule between ranges, so a pointer that runs past a
    // buffer's end never lands in the next buffer.
    constexpr std::uint64_t granule = 65536;
    std::lock_guard lock(mutex_);
    std::uint64_t address = next_;
    next_ += (size + granule - 1) / granule * granule + granule;
    ranges_.emplace(address, Range{size, &resource});
    return address;
}

void GpuAddressSpace::release(std::uint64_t address)
{
    std::lock_guard lock(mutex_);
    ranges_.erase(address);
}

ResolvedAddress GpuAddressSpace::resolve(std::uint64_t address) const
{
    std::lock_guard lock(mutex_);
    auto after = ranges_.upper_bound(address);
    if (after == ranges_.begin())
        return {};
    auto range = std::prev(after);
    std::uint64_t offset = address - range->first;
    if (offset > range->second.size)
        return {};
    return ResolvedAddress{range->second.resource, offset};
}

} // namespace D3D12OnVulkan
