// The layer's diagnostic channel: the process's standard error, and the counts of what it reported.
#pragma once

#include <string_view>

namespace D3D12OnVulkan {

void writeDebugOutput(std::string_view text);

void countValidationError();
void countValidationWarning();
void countUsageError();

} // namespace D3D12OnVulkan
