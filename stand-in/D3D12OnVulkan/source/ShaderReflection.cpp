/*
 * Reads the entry point and the descriptor bindings out of a parsed SPIR-V module. A first pass
 * over the instructions finds the entry point of the wanted stage and gathers decorations by
 * target id. A second pass takes the resource variables, follows each one's pointer type and has
 * describe work out the descriptor type, array size and image traits. The decorations map serves
 * both steps, holding variables and struct types under their ids. The first resource that cannot
 * be bound ends the reflection with an error.
 */
#include "ShaderReflection.hpp"

#include <map>

namespace D3D12OnVulkan {
namespace {

// A stage outside the cases gives ExecutionModelMax, which is no real model, so reflectShader then
// reports a missing entry point.
spv::ExecutionModel executionModelOf(ShaderStage stage)
{
    switch (stage) {
    case ShaderStage::Vertex: return spv::ExecutionModelVertex;
    case ShaderStage::Pixel: return spv::ExecutionModelFragment;
    case ShaderStage::Geometry: return spv::ExecutionModelGeometry;
    case ShaderStage::Hull: return spv::ExecutionModelTessellationControl;
    case ShaderStage::Domain: return spv::ExecutionModelTessellationEvaluation;
    case ShaderStage::Compute: return spv::ExecutionModelGLCompute;
    }
    return spv::ExecutionModelMax;
}

// Vulkan has no arrayed 3D view, so the flag is ignored there. The default takes in 2D and the
// remaining dimensions, buffers included, since describe asks for a view type for every image type
// it accepts.
VkImageViewType viewTypeOf(std::uint32_t dimension, bool arrayed)
{
    switch (dimension) {
    case spv::Dim1D: return arrayed ? VK_IMAGE_VIEW_TYPE_1D_ARRAY : VK_IMAGE_VIEW_TYPE_1D;
    case spv::Dim3D: return VK_IMAGE_VIEW_TYPE_3D;
    case spv::DimCube: return arrayed ? VK_IMAGE_VIEW_TYPE_CUBE_ARRAY : VK_IMAGE_VIEW_TYPE_CUBE;
    default: return arrayed ? VK_IMAGE_VIEW_TYPE_2D_ARRAY : VK_IMAGE_VIEW_TYPE_2D;
    }
}

// What the module says about one id. For a variable, set, binding and nonWritable matter; for a
// struct type, block, bufferBlock and nonWritableMembers do.
struct Decorations {
    // Optional because 0 is a valid set and binding, so it could not stand for a missing
    // decoration.
    std::optional<std::uint32_t> set, binding;
    bool block = false, bufferBlock = false, nonWritable = false;
    // A member's presence as a key is what counts; the stored value is not looked at.
    std::map<std::uint32_t, bool> nonWritableMembers;
};

// Reads a resource variable's descriptor from its type; false for types no descriptor holds.
bool describe(const SpirvModule& module, std::uint32_t type, spv::StorageClass storage,
    std::map<std::uint32_t, Decorations>& decorations, ReflectedBinding& binding)
{
    binding.count = 1;
    const SpirvModule::Instruction* definition = module.definition(type);
    // Steps from an array type to its element type: an array of 4 images sets count to 4, then
    // goes on to the image type, where the loop breaks.
    for (int depth = 0; definition && depth < 2; ++depth) {
        std::span<const std::uint32_t> operands = module.operands(*definition);
        if (definition->opcode == spv::OpTypeArray && operands.size() == 3) {
            std::optional<std::uint32_t> length = module.constantValue(operands[2]);
            // constantValue accepts plain OpConstant, so an array sized by a specialization
            // constant is refused.
            if (!length)
                return false;
            binding.count = *length;
        } else if (definition->opcode == spv::OpTypeRuntimeArray && operands.size() == 2) {
            binding.count = 0;
        } else {
            break;
        }
        // type has to advance along with definition, as the struct case below looks up its
        // decorations by this id.
        type = operands[1];
        definition = module.definition(type);
    }
    if (!definition)
        return false;
    std::span<const std::uint32_t> operands = module.operands(*definition);
    switch (definition->opcode) {
    case spv::OpTypeSampler: binding.type = VK_DESCRIPTOR_TYPE_SAMPLER; return true;
    case spv::OpTypeImage: {
        if (operands.size() < 8)
            return false;
        std::uint32_t dimension = operands[2], sampled = operands[6];
        bool buffer = dimension == spv::DimBuffer;
        // A Sampled operand of 0 means that the use is known only at run time, which leaves no
        // descriptor type to choose.
        if (dimension == spv::DimSubpassData || sampled == 0)
            return false;
        // Sampled is 1 for images read through sampling or fetches and 2 for storage images. A
        // Buffer<float4> thus becomes a uniform texel buffer and an RWTexture2D a storage image.
        binding.type = sampled == 1
                           ? (buffer ? VK_DESCRIPTOR_TYPE_UNIFORM_TEXEL_BUFFER : VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE)
                           : (buffer ? VK_DESCRIPTOR_TYPE_STORAGE_TEXEL_BUFFER : VK_DESCRIPTOR_TYPE_STORAGE_IMAGE);
        binding.viewType = viewTypeOf(dimension, operands[4] != 0);
        binding.multisampled = operands[5] != 0;
        return true;
    }
    case spv::OpTypeStruct: {
        const Decorations& block = decorations[type];
        // SPIR-V expresses storage buffers in two ways: by the StorageBuffer class, or in the
        // older form by the Uniform class with a BufferBlock struct.
        bool storageBuffer =
            storage == spv::StorageClassStorageBuffer || (storage == spv::StorageClassUniform && block.bufferBlock);
        if (storageBuffer) {
            binding.type = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
            // Read-only when every member is.
            binding.readOnly = operands.size() > 1;
            // Operand 0 is the struct's own id, so member n is operand n + 1. A struct without
            // members has one operand and is not read-only, which the size test above sees to.
            for (std::uint32_t member = 0; member + 1 < operands.size(); ++member)
                binding.readOnly = binding.readOnly && block.nonWritableMembers.count(member);
            return true;
        }
        // This is the form a constant buffer takes. Any other struct, such as one in
        // UniformConstant storage, is refused.
        if (storage == spv::StorageClassUniform && block.block) {
            binding.type = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
            return true;
        }
        return false;
    }
    default: return false;
    }
}

} // namespace

// Gives a single stage bit, which reflectShader stores as the stage mask of a binding; a value
// outside the cases gives all stages.
VkShaderStageFlagBits vulkanStageOf(ShaderStage stage)
{
    switch (stage) {
    case ShaderStage::Vertex: return VK_SHADER_STAGE_VERTEX_BIT;
    case ShaderStage::Pixel: return VK_SHADER_STAGE_FRAGMENT_BIT;
    case ShaderStage::Geometry: return VK_SHADER_STAGE_GEOMETRY_BIT;
    case ShaderStage::Hull: return VK_SHADER_STAGE_TESSELLATION_CONTROL_BIT;
    case ShaderStage::Domain: return VK_SHADER_STAGE_TESSELLATION_EVALUATION_BIT;
    case ShaderStage::Compute: return VK_SHADER_STAGE_COMPUTE_BIT;
    }
    return VK_SHADER_STAGE_ALL;
}

std::optional<ShaderReflection> reflectShader(const SpirvModule& module, ShaderStage stage, std::string& error)
{
    ShaderReflection reflection;
    std::map<std::uint32_t, Decorations> decorations;
    bool found = false;
    for (const SpirvModule::Instruction& instruction : module.instructions()) {
        std::span<const std::uint32_t> operands = module.operands(instruction);
        // The first entry point of the stage wins. Its operands are the execution model, the
        // function's id and then the name.
        if (instruction.opcode == spv::OpEntryPoint && operands.size() >= 3 && !found &&
            operands[0] == std::uint32_t(executionModelOf(stage))) {
            if (std::optional<std::string_view> name = literalString(operands, 2)) {
                // Copied into a string of its own, because the view points into the module's
                // words.
                reflection.entryPoint = *name;
                found = true;
            }
        } else if (instruction.opcode == spv::OpDecorate && operands.size() >= 2) {
            Decorations& target = decorations[operands[0]];
            switch (operands[1]) {
            case spv::DecorationDescriptorSet:
                // Three operands are the target, the decoration and its number; other lengths
                // leave the value unset.
                if (operands.size() == 3)
                    target.set = operands[2];
                break;
            case spv::DecorationBinding:
                if (operands.size() == 3)
                    target.binding = operands[2];
                break;
            case spv::DecorationBlock: target.block = true; break;
            case spv::DecorationBufferBlock: target.bufferBlock = true; break;
            case spv::DecorationNonWritable: target.nonWritable = true; break;
            default: break;
            }
        } else if (instruction.opcode == spv::OpMemberDecorate && operands.size() >= 3 &&
                   operands[2] == spv::DecorationNonWritable) {
            decorations[operands[0]].nonWritableMembers[operands[1]] = true;
        }
    }
    if (!found) {
        error = "The shader has no entry point of its stage.";
        return std::nullopt;
    }

    for (const SpirvModule::Instruction& instruction : module.instructions()) {
        std::span<const std::uint32_t> operands = module.operands(instruction);
        if (instruction.opcode != spv::OpVariable || operands.size() < 3)
            continue;
        auto storage = static_cast<spv::StorageClass>(operands[2]);
        if (storage == spv::StorageClassPushConstant) {
            error = "The shader declares push constants, which no root parameter feeds.";
            return std::nullopt;
        }
        // Inputs, outputs and private variables, among others, need no descriptor and are passed
        // over.
        if (storage != spv::StorageClassUniformConstant && storage != spv::StorageClassUniform &&
            storage != spv::StorageClassStorageBuffer)
            continue;
        // describe may add entries to the map while this reference is in use; std::map keeps
        // references to existing elements valid on insertion.
        const Decorations& variable = decorations[operands[1]];
        const SpirvModule::Instruction* pointer = module.definition(operands[0]);
        if (!variable.set || !variable.binding || !pointer || pointer->opcode != spv::OpTypePointer ||
            pointer->wordCount != 4) {
            error = "The shader declares a resource without a register.";
            return std::nullopt;
        }
        // Starting values in field order. describe replaces the type before it returns true, and
        // sets the view type and multisampling for images alone.
        ReflectedBinding binding{*variable.set, *variable.binding, 1, VK_DESCRIPTOR_TYPE_MAX_ENUM, false,
            VK_IMAGE_VIEW_TYPE_2D, false, static_cast<VkShaderStageFlags>(vulkanStageOf(stage))};
        if (!describe(module, module.operands(*pointer)[2], storage, decorations, binding)) {
            error = "The shader declares a resource of a kind this layer cannot bind (register " +
                    std::to_string(*variable.binding) + ", space " + std::to_string(*variable.set) + ").";
            return std::nullopt;
        }
        // NonWritable may sit on the variable or on every member of its struct, and either makes
        // the binding read-only.
        binding.readOnly = binding.readOnly || variable.nonWritable;
        // Bindings follow declaration order and are not merged, so two variables on one register
        // give two entries.
        reflection.bindings.push_back(binding);
    }
    return reflection;
}

} // namespace D3D12OnVulkan
