// A SPIR-V module split into instructions, with each result id's defining instruction: the common
// ground of the compiler's interface rewriting and of the reflection that pipeline states use.
#pragma once

#define SPV_ENABLE_UTILITY_CODE
#include <spirv/unified1/spirv.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace D3D12OnVulkan {

class SpirvModule {
public:
    struct Instruction {
        std::uint32_t offset; // of its first word
        spv::Op opcode;
        std::uint32_t wordCount;
    };

    // Empty unless the words are a module: the header, instructions that fit, and result ids
    // below the bound, each defined once.
    static std::optional<SpirvModule> parse(std::span<const std::uint32_t> words);

    std::span<const std::uint32_t> words() const { return words_; }
    const std::vector<Instruction>& instructions() const { return instructions_; }
    // The words after the opcode word.
    std::span<const std::uint32_t> operands(const Instruction& instruction) const
    {
        return std::span(words_).subspan(instruction.offset + 1, instruction.wordCount - 1);
    }
    // The instruction defining the id, or null.
    const Instruction* definition(std::uint32_t id) const;
    // The value of an integer constant of at most 32 bits, or empty.
    std::optional<std::uint32_t> constantValue(std::uint32_t id) const;

private:
    std::vector<std::uint32_t> words_;
    std::vector<Instruction> instructions_;
    std::vector<std::uint32_t> definitions_; // per id: index of its instruction + 1, or 0
};

// A NUL-terminated string of literal words starting at operand first; empty when it is not ended
// within the operands. next receives the operand after it.
std::optional<std::string_view> literalString(
    std::span<const std::uint32_t> operands, std::size_t first, std::size_t* next = nullptr);

constexpr std::size_t spirvHeaderWords = 5;

} // namespace D3D12OnVulkan
