/*
 * Translates SPIR-V to HLSL through SPIRV-Cross. The bytes are copied into words and parsed, the
 * entry point is selected, and each listed resource gets the register its bank assigns before the
 * HLSL is generated. Translator exceptions are caught here and become a log text and an error
 * code, and hlsl is written only on success.
 */
#include "Direct3D12/SpirvToHlsl.hpp"

#include <spirv_cross/spirv_hlsl.hpp>

#include <cstring>
#include <exception>
#include <optional>

namespace OrixD3D12 {
namespace {

// Empty for a stage number outside the six listed; the caller checks this before it uses the
// model.
std::optional<spv::ExecutionModel> executionModelOf(uint32_t stage)
{
    switch (stage) {
    case ORIX_SHADER_TYPE_VERTEX: return spv::ExecutionModelVertex;
    case ORIX_SHADER_TYPE_FRAGMENT: return spv::ExecutionModelFragment;
    case ORIX_SHADER_TYPE_GEOMETRY: return spv::ExecutionModelGeometry;
    case ORIX_SHADER_TYPE_COMPUTE: return spv::ExecutionModelGLCompute;
    case ORIX_SHADER_TYPE_TESSELLATION_CONTROL: return spv::ExecutionModelTessellationControl;
    case ORIX_SHADER_TYPE_TESSELLATION_EVALUATION: return spv::ExecutionModelTessellationEvaluation;
    default: return std::nullopt;
    }
}

constexpr const char* conversionFailure = "Failed to convert Spir-V into HLSL\n";

// Moves every resource of the list onto its bank's element register; -4 with the reason when
// the shader uses a set or binding that the layout does not have.
orix_error remapBindings(spirv_cross::CompilerHLSL& compiler,
    const spirv_cross::SmallVector<spirv_cross::Resource>& resources, const ShaderBindingLayout& layout,
    std::string& log)
{
    for (const spirv_cross::Resource& resource : resources) {
        // The set itself is left unchanged, as it becomes the register space. With registers {0,
        // 4} for bank 0 and {2} for bank 1, set 0 binding 1 moves to register 4, while set 1
        // binding 1 is refused. A missing decoration reads as 0.
        const uint32_t set = compiler.get_decoration(resource.id, spv::DecorationDescriptorSet);
        const uint32_t binding = compiler.get_decoration(resource.id, spv::DecorationBinding);
        if (set >= layout.elementRegisters.size()) {
            log += "Descriptor set used by the shader is out of bounds.\n";
            return ORIX_INVALID_PARAMETER;
        }
        const std::vector<uint32_t>& registers = layout.elementRegisters[set];
        if (binding >= registers.size()) {
            log += "Descriptor binding in set used by the shader is out of bounds.\n";
            return ORIX_INVALID_PARAMETER;
        }
        compiler.set_decoration(resource.id, spv::DecorationBinding, registers[binding]);
    }
    return ORIX_OK;
}

} // namespace

orix_error translateSpirvToHlsl(const std::string& spirvBytes, uint32_t stage, const std::string& entryPoint,
    const ShaderBindingLayout& layout, std::string& hlsl, std::string& log)
{
    const std::optional<spv::ExecutionModel> model = executionModelOf(stage);
    if (!model || spirvBytes.size() % 4 != 0) {
        log += conversionFailure;
        log += !model ? "The stage has no HLSL form.\n" : "The module is not a whole number of words.\n";
        return ORIX_COMPILATION_ERROR;
    }
    std::vector<uint32_t> words(spirvBytes.size() / 4);
    // An empty module passes the length check, and its data pointers need not be usable for
    // memcpy; the parser is left to refuse it.
    if (!words.empty())
        std::memcpy(words.data(), spirvBytes.data(), spirvBytes.size());
    // Every step of the translator throws on what it refuses: a malformed module, an unknown
    // entry point, an unsupported construct.
    try {
        spirv_cross::CompilerHLSL compiler(std::move(words));
        compiler.set_entry_point(entryPoint, *model);
        const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
        // The list holds pointers so that the resource vectors are not copied. Remapping has to
        // come before compile, which writes the registers into the HLSL text.
        for (const auto* list : {&resources.uniform_buffers, &resources.storage_buffers, &resources.separate_samplers,
                 &resources.separate_images, &resources.storage_images}) {
            if (const orix_error result = remapBindings(compiler, *list, layout, log); result != ORIX_OK)
                return result;
        }
        if (layout.pushConstantCount > 0) {
            const auto bankCount = static_cast<uint32_t>(layout.elementRegisters.size());
            // The range is in bytes and the constants use register 0 of the first space after the
            // banks: 3 banks and 5 constants give bytes 0 to 20 in space 3.
            compiler.set_root_constant_layouts({{0, 4 * layout.pushConstantCount, 0, bankCount}});
        }
        spirv_cross::CompilerHLSL::Options options;
        // Shader model 5.1 is the first with register spaces, which the mapping of sets to banks
        // depends on.
        options.shader_model = 51;
        compiler.set_hlsl_options(options);
        hlsl = compiler.compile();
        return ORIX_OK;
    } catch (const std::exception& error) {
        log += conversionFailure;
        log += error.what();
        log += "\n";
        return ORIX_COMPILATION_ERROR;
    }
}

} // namespace OrixD3D12
