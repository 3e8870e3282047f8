// Counts of what the debug layer reported in this process, for tests and tools.
#pragma once

#include <cstdint>

namespace D3D12OnVulkan {

struct DiagnosticCounts {
    std::uint64_t validationErrors = 0;   // errors of the Vulkan validation layer
    std::uint64_t validationWarnings = 0; // its warnings
    std::uint64_t usageErrors = 0;        // misuse of this layer found by its own checks (wrong barrier states)
};

DiagnosticCounts diagnosticCounts();

} // namespace D3D12OnVulkan
