// GPU virtual addresses of buffers: each buffer gets a range of its own, so an address names one
// buffer and an offset in it, whatever memory the buffer lives in.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>

namespace D3D12OnVulkan {

class Resource;

struct ResolvedAddress {
    Resource* resource = nullptr;
    std::uint64_t offset = 0;
};

class GpuAddressSpace {
public:
    std::uint64_t reserve(Resource& resource, std::uint64_t size);
    void release(std::uint64_t address);
    // The buffer whose range holds the address (its end included), or none.
    ResolvedAddress resolve(std::uint64_t address) const;

private:
    struct Range {
        std::uint64_t size;
        Resource* resource;
    };
    mutable std::mutex mutex_;
    std::map<std::uint64_t, Range> ranges_;
    std::uint64_t next_ = std::uint64_t(1) << 32;
};

} // namespace D3D12OnVulkan
