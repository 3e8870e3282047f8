/*
 * Splits a flat run of SPIR-V words into instructions and an index from result id to defining
 * instruction. parse checks the sizes and ids first, so the lookups can index the stored words
 * without checking instruction bounds again.
 */
#include "SpirvModule.hpp"

#include <cstring>

namespace D3D12OnVulkan {
namespace {

// Bounds the id table whatever a module's header claims.
constexpr std::uint32_t largestBound = 1u << 22;

} // namespace

// The view points into the operands and lives no longer than they do. Strings are padded to whole
// words: "abc" ends in its first word and next is first + 1, while "main" needs a second word for
// its NUL and gives first + 2.
std::optional<std::string_view> literalString(
    std::span<const std::uint32_t> operands, std::size_t first, std::size_t* next)
{
    if (first > operands.size())
        return std::nullopt;
    const char* begin = reinterpret_cast<const char*>(operands.data() + first);
    std::size_t available = (operands.size() - first) * 4;
    const void* end = std::memchr(begin, 0, available);
    if (!end)
        return std::nullopt;
    std::size_t length = static_cast<const char*>(end) - begin;
    if (next)
        *next = first + length / 4 + 1;
    return std::string_view(begin, length);
}

std::optional<SpirvModule> SpirvModule::parse(std::span<const std::uint32_t> words)
{
    if (words.size() < spirvHeaderWords || words[0] != spv::MagicNumber || words[3] > largestBound)
        return std::nullopt;
    SpirvModule module;
    module.words_.assign(words.begin(), words.end());
    module.definitions_.assign(words[3], 0);
    for (std::size_t offset = spirvHeaderWords; offset < words.size();) {
        std::uint32_t wordCount = words[offset] >> spv::WordCountShift;
        auto opcode = static_cast<spv::Op>(words[offset] & spv::OpCodeMask);
        // A count of 0 would keep the loop in place forever. Comparing with the words that remain
        // avoids a sum that could overflow.
        if (wordCount == 0 || wordCount > words.size() - offset)
            return std::nullopt;
        bool hasResult = false, hasType = false;
        spv::HasResultAndType(opcode, &hasResult, &hasType);
        if (hasResult) {
            // The result id follows the opcode word, or the result type where the instruction has
            // one.
            std::size_t position = offset + (hasType ? 2 : 1);
            if (position >= offset + wordCount)
                return std::nullopt;
            std::uint32_t id = words[position];
            if (id == 0 || id >= module.definitions_.size() || module.definitions_[id] != 0)
                return std::nullopt;
            module.definitions_[id] = static_cast<std::uint32_t>(module.instructions_.size() + 1);
        }
        module.instructions_.push_back(Instruction{static_cast<std::uint32_t>(offset), opcode, wordCount});
        offset += wordCount;
    }
    return module;
}

const SpirvModule::Instruction* SpirvModule::definition(std::uint32_t id) const
{
    if (id >= definitions_.size() || definitions_[id] == 0)
        return nullptr;
    // Points into instructions_, so the result must not outlive the module.
    return &instructions_[definitions_[id] - 1];
}

std::optional<std::uint32_t> SpirvModule::constantValue(std::uint32_t id) const
{
    const Instruction* constant = definition(id);
    // Four words mean one literal word; a 64-bit constant has five and gives empty.
    if (!constant || constant->opcode != spv::OpConstant || constant->wordCount != 4)
        return std::nullopt;
    return operands(*constant)[2];
}

} // namespace D3D12OnVulkan
