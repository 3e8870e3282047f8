// SPIR-V to HLSL: bindings moved onto banks and registers, push constants after the banks, and
// every refusal of the translator answered with a code and a log line, never an ended process.
#include "Direct3D12/SpirvToHlsl.hpp"

#include "Common/GLSLangCompilation.hpp"

#include <gtest/gtest.h>

namespace {

using OrixD3D12::ShaderBindingLayout;
using OrixD3D12::translateSpirvToHlsl;

// Passes SPIR-V modules, sound and damaged, to translateSpirvToHlsl and checks the result code,
// the HLSL text and the log. Modules are compiled from GLSL here and carried as byte strings,
// which lets the refusal cases cut or replace them freely. A layout lists the registers of each
// bank and then the number of constants: the set picks the bank, the binding picks the register in
// it. One fragment shader serves both tests, so the outcomes differ by layout, stage, entry point
// or bytes.
std::string spirvOf(orix_shader_type type, const char* glsl)
{
    std::vector<uint32_t> words;
    std::string log;
    const OrixCommon::GLSLangCompilation compilation{ORIX_SHADER_LANGUAGE_GLSL_VULKAN, type, glsl};
    EXPECT_EQ(OrixCommon::compileWithGLSLang(compilation, log, words), ORIX_OK) << log;
    // The length is given explicitly because the module contains zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(words.data()), words.size() * 4);
}

// Binding 1 of set 0 is left out on purpose of the layout used below: the texture must land on
// register 2 by its binding number, not on 1 by its order of appearance.
const char* const fragmentShader = R"(#version 450
layout(set = 0, binding = 0) uniform Material { vec4 tint; };
layout(set = 0, binding = 2) uniform texture2D albedo;
layout(set = 1, binding = 0) uniform sampler linearSampler;
layout(push_constant) uniform Constants { vec4 scale; };
layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 color;
void main() { color = tint * scale * texture(sampler2D(albedo, linearSampler), uv); }
)";

TEST(SpirvToHlsl, BindingsBecomeBankRegistersAndConstantsFollowTheBanks)
{
    // Bank 0: a uniform buffer and two textures (registers 0, 1, 2); bank 1: one sampler.
    const ShaderBindingLayout layout{{{0, 1, 2}, {0}}, 4};
    std::string hlsl, log;
    ASSERT_EQ(translateSpirvToHlsl(spirvOf(ORIX_SHADER_TYPE_FRAGMENT, fragmentShader), ORIX_SHADER_TYPE_FRAGMENT,
                  "main", layout, hlsl, log),
        ORIX_OK)
        << log;
    EXPECT_NE(hlsl.find("register(b0, space0)"), std::string::npos) << hlsl;
    // Set 0, binding 2 selects entry 2 of the first bank, which is register 2, in the space of
    // bank 0.
    EXPECT_NE(hlsl.find("register(t2, space0)"), std::string::npos) << hlsl;
    EXPECT_NE(hlsl.find("register(s0, space1)"), std::string::npos) << hlsl;
    // The banks take spaces 0 and 1, so the constants go to space 2 and their b0 stays apart from
    // the material's b0 in space 0.
    EXPECT_NE(hlsl.find("register(b0, space2)"), std::string::npos) << "push constants: " << hlsl;
    EXPECT_NE(hlsl.find(" main("), std::string::npos) << "the HLSL entry is always main";
    EXPECT_EQ(log, "");
}

// Runs a table of inputs that must be refused, each with its expected code and the line the
// translator has to log first.
TEST(SpirvToHlsl, RefusalsAnswerACodeAndTheirReason)
{
    const std::string module = spirvOf(ORIX_SHADER_TYPE_FRAGMENT, fragmentShader);
    const ShaderBindingLayout banks{{{0, 1, 2}, {0}}, 0};
    const std::string setOutOfBounds = "Descriptor set used by the shader is out of bounds.\n";
    const std::string bindingOutOfBounds = "Descriptor binding in set used by the shader is out of bounds.\n";
    const std::string conversion = "Failed to convert Spir-V into HLSL\n";
    struct Case {
        const char* what;
        std::string module;
        uint32_t stage;
        const char* entryPoint;
        ShaderBindingLayout layout;
        orix_error result;
        // Refers to one of the three strings above, which outlive the table.
        const std::string& logStart;
    };
    // The first two cases shrink the layout under an unchanged shader: with one bank, set 1 of the
    // sampler is out of bounds, and with registers {0, 1}, binding 2 of the texture is. The cut
    // module is rounded down to whole words, so 1004 bytes would become 500 and not 502, while 22
    // bytes are five words and a half and test the length itself.
    const Case cases[] = {
        {"set equal to the bank count", module, ORIX_SHADER_TYPE_FRAGMENT, "main", {{{0, 1, 2}}, 0},
            ORIX_INVALID_PARAMETER, setOutOfBounds},
        {"binding past the bank's elements", module, ORIX_SHADER_TYPE_FRAGMENT, "main", {{{0, 1}, {0}}, 0},
            ORIX_INVALID_PARAMETER, bindingOutOfBounds},
        {"unknown entry point", module, ORIX_SHADER_TYPE_FRAGMENT, "shade", banks, ORIX_COMPILATION_ERROR, conversion},
        {"entry point of another stage", module, ORIX_SHADER_TYPE_VERTEX, "main", banks, ORIX_COMPILATION_ERROR,
            conversion},
        {"stage without an HLSL form", module, ORIX_SHADER_TYPE_MULTI_STAGE, "main", banks, ORIX_COMPILATION_ERROR,
            conversion},
        {"words that are no module", std::string(64, '\x5A'), ORIX_SHADER_TYPE_FRAGMENT, "main", banks,
            ORIX_COMPILATION_ERROR, conversion},
        {"a module cut short", module.substr(0, module.size() / 2 & ~size_t{3}), ORIX_SHADER_TYPE_FRAGMENT, "main",
            banks, ORIX_COMPILATION_ERROR, conversion},
        {"a length that is no whole word", module.substr(0, 22), ORIX_SHADER_TYPE_FRAGMENT, "main", banks,
            ORIX_COMPILATION_ERROR, conversion},
        {"no bytes at all", "", ORIX_SHADER_TYPE_FRAGMENT, "main", banks, ORIX_COMPILATION_ERROR, conversion},
    };
    for (const Case& c : cases) {
        // The log starts with text of its own to show that the translator appends and does not
        // overwrite.
        std::string hlsl, log = "earlier text\n";
        EXPECT_EQ(translateSpirvToHlsl(c.module, c.stage, c.entryPoint, c.layout, hlsl, log), c.result) << c.what;
        // 13 is the length of "earlier text" with its line break. Only the start is compared,
        // since details may follow the reason, and substr just returns less if the log is shorter.
        EXPECT_EQ(log.substr(0, 13 + c.logStart.size()), "earlier text\n" + c.logStart) << c.what << ": " << log;
    }
}

} // namespace
