// The static shader table: record layout, one module per record, and what each module's SPIR-V
// says about its single entry point.
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace Brevon::Forward {
namespace {

using Driver::ShaderEntryPoint;
using Driver::ShaderStage;

// Checks the shader table as raw memory and its modules as plain SPIR-V words, without a SPIR-V
// library. instructionsOf cuts a module into opcodes and operands, literalString unpacks the names
// among them, and the entry point test holds the result against the table's record. The remaining
// tests cover the layout of the rows and the lookups that pick a row by material variant or
// tone-mapping operator.
constexpr std::uint32_t opExtInstImport = 11;
constexpr std::uint32_t opEntryPoint = 15;
constexpr std::uint32_t opExecutionMode = 16;
// This and the next value are execution modes, found in an operand of the instruction above, not
// opcodes.
constexpr std::uint32_t executionModeOriginUpperLeft = 7;
constexpr std::uint32_t executionModeLocalSize = 17;

// The operands leave out the instruction's first word, so operand 0 is its second word.
struct Instruction {
    std::uint32_t opcode;
    std::vector<std::uint32_t> operands;
};

// The instructions after the five-word header; fails the test on a length that runs off the end.
std::vector<Instruction> instructionsOf(const Driver::ShaderModule& module)
{
    std::vector<Instruction> instructions;
    const std::uint64_t wordCount = module.byteSize / 4;
    for (std::uint64_t i = 5; i < wordCount;) {
        // The high half of the first word counts the instruction's words, itself included, and the
        // low half is the opcode. 0x00060010 is six words of opcode 16, so five operands follow.
        const std::uint32_t length = module.words[i] >> 16;
        EXPECT_GT(length, 0u);
        EXPECT_LE(i + length, wordCount);
        // The expectations above don't stop the test, so this must: a length of zero would loop
        // for ever, and one too long would read past the module.
        if (length == 0 || i + length > wordCount)
            break;
        instructions.push_back({module.words[i] & 0xffffu, {module.words + i + 1, module.words + i + length}});
        i += length;
    }
    return instructions;
}

// SPIR-V packs text four characters to a word, lowest byte first, up to a zero byte: 0x6e69616d
// reads "main". Operands after the terminator, such as an entry point's interface ids, are
// ignored.
std::string literalString(const std::vector<std::uint32_t>& operands, std::size_t first)
{
    std::string text;
    for (std::size_t i = first; i < operands.size(); ++i)
        for (int byte = 0; byte < 4; ++byte) {
            const char c = char((operands[i] >> (8 * byte)) & 0xff);
            if (c == '\0')
                return text;
            text += c;
        }
    return text;
}

// SPIR-V execution models: vertex 0, fragment 4, compute 5.
std::uint32_t executionModelOf(ShaderStage stage)
{
    switch (stage) {
    case ShaderStage::Vertex: return 0;
    case ShaderStage::Fragment: return 4;
    case ShaderStage::Compute: return 5;
    default: return ~0u;
    }
}

TEST(ForwardShaderTable, RecordsAreFollowedByTheirModules)
{
    const auto table = forwardShaderTable();
    ASSERT_EQ(table.size(), forwardShaderCount);
    const auto* base = reinterpret_cast<const std::uint8_t*>(table.data());
    std::set<const Driver::ShaderModule*> modules;
    std::set<std::string> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ShaderEntryPoint& record = table[i].entryPoint;
        SCOPED_TRACE(record.name);
        // A row takes 72 bytes, with its module at byte 56. Row 1 starts at byte 72 and its module
        // at byte 128.
        EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&record), base + 72 * i);
        EXPECT_EQ(
            reinterpret_cast<const std::uint8_t*>(record.module), reinterpret_cast<const std::uint8_t*>(&record) + 56);
        EXPECT_NE(record.nativeFunction, nullptr);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(std::string(record.name).rfind("Brevon::Shaders::", 0), 0u);
        EXPECT_EQ(record.reserved[0], 0u);
        EXPECT_EQ(record.reserved[1], 0u);
        const bool compute = record.stage == ShaderStage::Compute;
        // Compute records give 1 in each dimension; graphics records, which have no work group,
        // give 0.
        const std::uint32_t expectedSize = compute ? 1 : 0;
        for (std::uint32_t size : record.localSize)
            EXPECT_EQ(size, expectedSize);
        modules.insert(record.module);
        names.insert(record.name);
    }
    // Sets drop duplicates, so equal sizes mean that no two rows share a module or a name.
    EXPECT_EQ(modules.size(), table.size());
    EXPECT_EQ(names.size(), table.size());
}

TEST(ForwardShaderTable, EachModuleHoldsOneEntryPointOfItsRecordsNameAndStage)
{
    for (const Driver::ShaderEntryPointWithModule& row : forwardShaderTable()) {
        const ShaderEntryPoint& record = row.entryPoint;
        SCOPED_TRACE(record.name);
        const Driver::ShaderModule& module = *record.module;
        // Twenty bytes are the five header words; a module must hold more than these. The checks
        // are assertions because the words are read next.
        ASSERT_GT(module.byteSize, 20u);
        ASSERT_EQ(module.byteSize % 4, 0u);
        ASSERT_EQ(module.words[0], Driver::spirVMagicNumber);

        std::vector<std::string> entryNames;
        std::set<std::uint32_t> modes;
        std::vector<std::uint32_t> localSize;
        bool importsStd450 = false;
        std::uint32_t model = ~0u;
        for (const Instruction& instruction : instructionsOf(module)) {
            // The operands of an entry point are the execution model, the function's id and then
            // the name, hence index 2.
            if (instruction.opcode == opEntryPoint && instruction.operands.size() >= 3) {
                model = instruction.operands[0];
                entryNames.push_back(literalString(instruction.operands, 2));
            } else if (instruction.opcode == opExecutionMode && instruction.operands.size() >= 2) {
                // Operand 0 is the entry point's id and operand 1 the mode; for a local size the
                // three dimensions follow.
                modes.insert(instruction.operands[1]);
                if (instruction.operands[1] == executionModeLocalSize)
                    localSize.assign(instruction.operands.begin() + 2, instruction.operands.end());
            } else if (instruction.opcode == opExtInstImport && instruction.operands.size() >= 2) {
                // Operand 0 is the result id, so the name of the imported set starts at 1.
                importsStd450 |= literalString(instruction.operands, 1) == "GLSL.std.450";
            }
        }
        // Must stop the test on failure, since the next line reads the first name.
        ASSERT_EQ(entryNames.size(), 1u);
        EXPECT_EQ(entryNames[0], record.name);
        EXPECT_EQ(model, executionModelOf(record.stage));
        EXPECT_TRUE(importsStd450);
        // Vulkan requires this mode of fragment shaders; the other stages must not declare it.
        EXPECT_EQ(modes.count(executionModeOriginUpperLeft), record.stage == ShaderStage::Fragment ? 1u : 0u);
        if (record.stage == ShaderStage::Compute) {
            EXPECT_EQ(localSize, (std::vector<std::uint32_t>{1, 1, 1}));
        }
    }
}

TEST(ForwardShaderTable, VariantLookupsNameTheirRecords)
{
    // Counts through the eight variants, one bit per flag: 6 is binary 110, so skinned and colours
    // without tangents, "(true,true,false)".
    for (int bits = 0; bits < 8; ++bits) {
        const bool skinned = bits & 4, colors = bits & 2, tangents = bits & 1;
        const std::string expected = std::string("Brevon::Shaders::MetallicRoughnessMaterialShaders(") +
                                     (skinned ? "true," : "false,") + (colors ? "true," : "false,") +
                                     (tangents ? "true" : "false") + ")::vertex";
        EXPECT_EQ(metallicRoughnessVertexShader(skinned, colors, tangents)->name, expected);
    }
    // Values above 3 fall back to filmic; 4 is the first of them and 255 the largest the type can
    // hold.
    const struct {
        std::uint8_t toneMappingOperator;
        const char* name;
    } operators[] = {{0, "linear"}, {1, "reinhard"}, {2, "exponential"}, {3, "filmic"}, {4, "filmic"}, {127, "filmic"},
        {255, "filmic"}};
    for (const auto& entry : operators)
        EXPECT_EQ(toneMappingShader(entry.toneMappingOperator)->name,
            std::string("Brevon::Shaders::ToneMappingMaterialShaders::") + entry.name)
            << int(entry.toneMappingOperator);
}

} // namespace
} // namespace Brevon::Forward
