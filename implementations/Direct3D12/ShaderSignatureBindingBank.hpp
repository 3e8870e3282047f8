// One bank of a shader signature: a descriptor table of consecutive registers in the bank's own
// register space, and the free list of the tables its bindings take.
#pragma once

#include "orix/orix.h"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <cstdint>
#include <vector>

namespace OrixD3D12 {

struct ShaderSignatureBindingBankElement {
    orix_shader_binding_type type;
    uint32_t firstDescriptorIndex;
    uint32_t arraySize;
    uint64_t byteOffset;
    uint64_t byteSize;
};

struct ShaderSignatureBindingBank {
    uint32_t maxBindings = 0; // the tables made at first; a full bank gets more
    uint32_t descriptorCount = 0;
    bool isSamplerBank = false;
    uint64_t descriptorSize = 0;
    uint64_t tableSize = 0;
    std::vector<ShaderSignatureBindingBankElement> elements;
    std::vector<D3D12_DESCRIPTOR_RANGE> ranges;
};

// The free table indices of one bank.
class DescriptorTableMemoryAllocator {
public:
    void initialize(uint32_t tableCount);
    // Adds the tables from the current count up to tableCount to the free ones.
    void grow(uint32_t tableCount);
    uint32_t tableCount() const { return static_cast<uint32_t>(next.size()); }
    // -1 when every table is taken.
    int32_t allocate();
    void release(int32_t descriptorTableIndex);

private:
    int32_t freeHead = -1;
    std::vector<int32_t> next;
};

} // namespace OrixD3D12
