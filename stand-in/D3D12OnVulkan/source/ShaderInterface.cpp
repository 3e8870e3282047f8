/*
 * Rewrites the Location decorations of a SPIR-V module and strips the decorations that carried its
 * HLSL semantics. One pass over the parsed instructions collects Location words and semantics by
 * target id, and a second pairs them with input and output variables. place then numbers one
 * storage class at a time, patching a copy of the words that still has the parsed layout. The pass
 * that drops instructions has to come after that, because the recorded word positions are offsets
 * into the undropped module. The caller's words are replaced at the very end, so a failure leaves
 * them as they were.
 */
#include "ShaderInterface.hpp"

#include "SpirvModule.hpp"

#include <algorithm>
#include <cctype>
#include <map>

namespace D3D12OnVulkan {
namespace {

// One past the highest location place hands out, and also the ceiling for a parsed index and for
// the size of an array or matrix.
constexpr std::uint32_t locationLimit = 64;

struct Semantic {
    std::string name; // upper case, without the index
    std::uint32_t index = 0;
};

// Splits off the trailing digits: "TexCoord12" gives TEXCOORD and 12, "Position" gives POSITION
// and 0. Upper case makes the later comparison independent of the shader's spelling.
Semantic parseSemantic(std::string_view text)
{
    Semantic semantic;
    std::size_t digits = text.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1])))
        --digits;
    for (char c : text.substr(0, digits))
        semantic.name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    // The cap keeps long digit runs from overflowing: once at 64, a further digit gives at least
    // 640 and is cut back to 64. TEXCOORD64 and beyond then fail in place, where index plus count
    // may be at most 64.
    for (char c : text.substr(digits))
        semantic.index = std::min<std::uint32_t>(semantic.index * 10 + std::uint32_t(c - '0'), locationLimit);
    return semantic;
}

// The locations a value of the type takes; arrayed interfaces (per vertex) drop their outer array.
std::uint32_t locationsTaken(const SpirvModule& module, std::uint32_t type, bool arrayed)
{
    // A second round happens only after the outer array was dropped: for three vertices that each
    // hold an array of two float4, it goes on with the inner array and returns 2.
    for (int depth = 0; depth < 8; ++depth) {
        const SpirvModule::Instruction* definition = module.definition(type);
        if (!definition)
            return 1;
        std::span<const std::uint32_t> operands = module.operands(*definition);
        switch (definition->opcode) {
        case spv::OpTypeArray: {
            std::uint32_t length = module.constantValue(operands[2]).value_or(1);
            if (arrayed) {
                arrayed = false;
                type = operands[1];
                continue;
            }
            return std::min(locationLimit, length * locationsTaken(module, operands[1], false));
        }
        case spv::OpTypeMatrix:
            // Operand 2 is the column count and operand 1 the column type, so four float4 columns
            // take 4 locations.
            return std::min(locationLimit, operands[2] * locationsTaken(module, operands[1], false));
        case spv::OpTypeVector: {
            const SpirvModule::Instruction* component = module.definition(operands[1]);
            // The word count test skips component types without a width, such as OpTypeBool. A
            // location holds 128 bits, so a double3 with its 192 takes two while a double2 fits in
            // one.
            bool wide = component && component->wordCount >= 3 && module.operands(*component)[1] == 64;
            return wide && operands[2] > 2 ? 2 : 1;
        }
        default: return 1;
        }
    }
    return 1;
}

// A variable up for renumbering; its locationWord is an index into the parsed module and the
// patched copy alike.
struct InterfaceVariable {
    std::uint32_t id;
    spv::StorageClass storage;
    std::uint32_t type;       // the pointee
    std::size_t locationWord; // the word holding its Location
    Semantic semantic;
    // Kept apart from semantic because a variable without one carries a default Semantic, with an
    // empty name and index 0.
    bool hasSemantic;
};

bool isDroppedExtension(std::string_view name)
{
    return name == "SPV_GOOGLE_hlsl_functionality1" || name == "SPV_GOOGLE_user_type" ||
           name == "SPV_GOOGLE_decorate_string";
}

// None of the dropped instructions defines a result id, so the ones that stay lose nothing they
// refer to.
bool isDroppedInstruction(const SpirvModule& module, const SpirvModule::Instruction& instruction)
{
    std::span<const std::uint32_t> operands = module.operands(instruction);
    switch (instruction.opcode) {
    case spv::OpExtension: {
        std::optional<std::string_view> name = literalString(operands, 0);
        return name && isDroppedExtension(*name);
    }
    case spv::OpDecorateString:
    case spv::OpMemberDecorateString: return true;
    case spv::OpDecorateId: return operands.size() >= 2 && operands[1] == spv::DecorationHlslCounterBufferGOOGLE;
    default: return false;
    }
}

// Gives the variables of one storage class their locations.
bool place(std::vector<InterfaceVariable*>& variables, const SpirvModule& module, bool arrayed,
    std::vector<std::uint32_t>& words, std::string& error)
{
    // TEXCOORD locations are fixed, so they are claimed before the others are chosen; otherwise a
    // COLOR declared first would take location 0 and collide with TEXCOORD0. With COLOR, TEXCOORD0
    // and NORMAL, all float4, the result is 1, 0 and 2.
    std::vector<bool> taken(locationLimit, false);
    auto claim = [&](std::uint32_t first, std::uint32_t count) {
        if (first + count > locationLimit)
            return false;
        // The whole range is tested before it is marked, so a refused claim leaves taken unchanged
        // and the search below can try again one location further.
        for (std::uint32_t i = first; i < first + count; ++i) {
            if (taken[i])
                return false;
        }
        std::fill(taken.begin() + first, taken.begin() + first + count, true);
        return true;
    };
    auto isCoordinate = [](const InterfaceVariable* variable) {
        return variable->hasSemantic && variable->semantic.name == "TEXCOORD";
    };
    for (InterfaceVariable* variable : variables) {
        if (!isCoordinate(variable))
            continue;
        std::uint32_t count = locationsTaken(module, variable->type, arrayed);
        if (!claim(variable->semantic.index, count)) {
            error = "TEXCOORD" + std::to_string(variable->semantic.index) +
                    " overlaps another semantic or lies past the last location.";
            return false;
        }
        words[variable->locationWord] = variable->semantic.index;
    }
    for (InterfaceVariable* variable : variables) {
        if (isCoordinate(variable))
            continue;
        std::uint32_t count = locationsTaken(module, variable->type, arrayed);
        std::uint32_t first = 0;
        while (first + count <= locationLimit && !claim(first, count))
            ++first;
        // The search ends either with a successful claim or with a range past the limit; this test
        // tells the two apart.
        if (first + count > locationLimit) {
            error = "The stage interface needs more than " + std::to_string(locationLimit) + " locations.";
            return false;
        }
        words[variable->locationWord] = first;
    }
    return true;
}

} // namespace

bool assignInterfaceLocations(
    std::vector<std::uint32_t>& spirv, ShaderStage stage, std::vector<InputSemantic>& vertexInputs, std::string& error)
{
    std::optional<SpirvModule> parsed = SpirvModule::parse(spirv);
    if (!parsed) {
        error = "The compiler produced a malformed module.";
        return false;
    }
    const SpirvModule& module = *parsed;
    std::map<std::uint32_t, std::size_t> locationWords;
    std::map<std::uint32_t, Semantic> semantics;
    for (const SpirvModule::Instruction& instruction : module.instructions()) {
        std::span<const std::uint32_t> operands = module.operands(instruction);
        // The instruction's words are opcode, target, decoration and location, hence the value at
        // offset + 3.
        if (instruction.opcode == spv::OpDecorate && operands.size() == 3 && operands[1] == spv::DecorationLocation)
            locationWords[operands[0]] = instruction.offset + 3;
        if (instruction.opcode == spv::OpDecorateString && operands.size() >= 3 &&
            operands[1] == spv::DecorationUserSemantic) {
            if (std::optional<std::string_view> text = literalString(operands, 2))
                semantics[operands[0]] = parseSemantic(*text);
        }
    }

    std::vector<InterfaceVariable> variables;
    for (const SpirvModule::Instruction& instruction : module.instructions()) {
        std::span<const std::uint32_t> operands = module.operands(instruction);
        if (instruction.opcode != spv::OpVariable || operands.size() < 3)
            continue;
        auto storage = static_cast<spv::StorageClass>(operands[2]);
        // Variables without a Location decoration, as built-ins are, stay out of the renumbering.
        auto location = locationWords.find(operands[1]);
        if ((storage != spv::StorageClassInput && storage != spv::StorageClassOutput) ||
            location == locationWords.end())
            continue;
        const SpirvModule::Instruction* pointer = module.definition(operands[0]);
        if (!pointer || pointer->opcode != spv::OpTypePointer || pointer->wordCount != 4)
            continue;
        auto semantic = semantics.find(operands[1]);
        variables.push_back(InterfaceVariable{operands[1], storage, module.operands(*pointer)[2], location->second,
            semantic != semantics.end() ? semantic->second : Semantic{}, semantic != semantics.end()});
    }

    std::vector<std::uint32_t> words = spirv;
    for (spv::StorageClass storage : {spv::StorageClassInput, spv::StorageClassOutput}) {
        // Pixel outputs keep the render-target locations the front end gave them.
        if (stage == ShaderStage::Pixel && storage == spv::StorageClassOutput)
            continue;
        std::vector<InterfaceVariable*> ofClass;
        // The pointers stay valid because variables no longer grows from here on.
        for (InterfaceVariable& variable : variables) {
            if (variable.storage == storage)
                ofClass.push_back(&variable);
        }
        // Geometry inputs, domain inputs and both sides of a hull shader are arrays over vertices
        // or control points, and that outer array takes no locations of its own.
        bool arrayed = (stage == ShaderStage::Geometry && storage == spv::StorageClassInput) ||
                       stage == ShaderStage::Hull ||
                       (stage == ShaderStage::Domain && storage == spv::StorageClassInput);
        if (!place(ofClass, module, arrayed, words, error))
            return false;
    }

    // Cleared for every stage, so that a stage other than vertex gives an empty list.
    vertexInputs.clear();
    if (stage == ShaderStage::Vertex) {
        for (const InterfaceVariable& variable : variables) {
            if (variable.storage != spv::StorageClassInput || !variable.hasSemantic)
                continue;
            if (variable.semantic.name.size() > longestSemanticName) {
                error = "The semantic " + variable.semantic.name + " is longer than " +
                        std::to_string(longestSemanticName) + " characters.";
                return false;
            }
            // The location comes from the patched words; module still holds the front end's
            // numbers.
            vertexInputs.push_back(
                InputSemantic{variable.semantic.name, variable.semantic.index, words[variable.locationWord]});
        }
    }

    std::vector<std::uint32_t> kept(words.begin(), words.begin() + spirvHeaderWords);
    for (const SpirvModule::Instruction& instruction : module.instructions()) {
        if (!isDroppedInstruction(module, instruction))
            kept.insert(kept.end(), words.begin() + instruction.offset,
                words.begin() + instruction.offset + instruction.wordCount);
    }
    spirv = std::move(kept);
    return true;
}

} // namespace D3D12OnVulkan
