/*
 * Sends debug text to standard error and keeps process-wide counts of validation and usage
 * messages, which diagnosticCounts reads back.
 */
#include "DebugOutput.hpp"

#include "D3D12OnVulkan/Diagnostics.hpp"
#include "D3D12OnVulkan/PlatformTypes.hpp"

#include <atomic>
#include <unistd.h>

namespace D3D12OnVulkan {
namespace {

std::atomic<std::uint64_t> validationErrors{0};
std::atomic<std::uint64_t> validationWarnings{0};
std::atomic<std::uint64_t> usageErrors{0};

} // namespace

void writeDebugOutput(std::string_view text)
{
    // The debugger output takes pieces of at most 4095 bytes.
    constexpr std::size_t pieceSize = 4095;
    while (!text.empty()) {
        std::string_view piece = text.substr(0, pieceSize);
        std::size_t written = 0;
        // write may accept fewer bytes than asked, so the loop resumes after those taken. An error
        // or a zero result drops the remaining text.
        while (written < piece.size()) {
            ssize_t result = ::write(STDERR_FILENO, piece.data() + written, piece.size() - written);
            if (result <= 0)
                return;
            written += static_cast<std::size_t>(result);
        }
        text.remove_prefix(piece.size());
    }
}

void countValidationError()
{
    // Relaxed order is enough because the count publishes no other data.
    validationErrors.fetch_add(1, std::memory_order_relaxed);
}
void countValidationWarning()
{
    validationWarnings.fetch_add(1, std::memory_order_relaxed);
}
void countUsageError()
{
    usageErrors.fetch_add(1, std::memory_order_relaxed);
}

DiagnosticCounts diagnosticCounts()
{
    // Three separate loads, so counts raised meanwhile by other threads may appear in part.
    return DiagnosticCounts{validationErrors.load(), validationWarnings.load(), usageErrors.load()};
}

} // namespace D3D12OnVulkan

void OutputDebugStringA(LPCSTR text)
{
    // A string_view must not be built from a null pointer.
    if (text)
        D3D12OnVulkan::writeDebugOutput(text);
}
