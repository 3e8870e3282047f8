// D3DCompile: HLSL of shader model 5.1 (written here, or produced by SPIRV-Cross from GLSL), and
// the error texts of sources, targets and macros it refuses. What compiled shaders compute is
// covered by the drawing tests.
#include "TestShaders.hpp"

#include <gtest/gtest.h>

namespace {

// Mixes a uniform block with a push constant block, two sources of constants that the generated
// HLSL has to keep apart.
constexpr const char* sceneVertexShader = R"(#version 450
layout(set = 0, binding = 0) uniform Camera { mat4 viewProjection; vec4 tint; } camera;
layout(push_constant) uniform Object { mat4 model; vec4 color; } object;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texcoord;
layout(location = 0) out vec2 uv;
layout(location = 1) out vec4 color;
void main()
{
    gl_Position = camera.viewProjection * object.model * vec4(position, 1.0);
    uv = texcoord;
    color = object.color * camera.tint;
}
)";

// Texture and sampler are separate objects in different sets, joined only at the sampling call.
// The buffer is written by an atomic and has no fixed length, so it must become a writable view in
// HLSL.
constexpr const char* sceneFragmentShader = R"(#version 450
layout(set = 0, binding = 1) uniform texture2D albedo;
layout(set = 1, binding = 0) uniform sampler linearSampler;
layout(set = 0, binding = 2) buffer Counters { uint hits[]; } counters;
layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 color;
layout(location = 0) out vec4 target;
void main()
{
    target = texture(sampler2D(albedo, linearSampler), uv) * color;
    atomicAdd(counters.hits[0], 1u);
}
)";

TEST(ShaderCompilerTest, CompilesWhatSpirvCrossMakesOfGlsl)
{
    for (auto [glsl, stage, target] : {std::tuple{sceneVertexShader, GlslStage::Vertex, "vs_5_1"},
             std::tuple{sceneFragmentShader, GlslStage::Fragment, "ps_5_1"}}) {
        std::string hlsl = hlslFromGlsl(glsl, stage, 2, 80);
        ASSERT_FALSE(hlsl.empty());
        // Compiles each shader once with default settings and once with debug information and no
        // optimisation.
        for (UINT flags : {0u, D3DCOMPILE_DEBUG | D3DCOMPILE_SKIP_OPTIMIZATION}) {
            CompiledShader shader = compileHlsl(hlsl, target, nullptr, flags);
            // The HLSL is generated on the fly, so a failure prints it with the errors.
            EXPECT_EQ(shader.result, S_OK) << shader.errors << "\n" << hlsl;
            EXPECT_FALSE(shader.code.empty());
        }
    }
}

TEST(ShaderCompilerTest, RefusedSourcesAnswerTheReason)
{
    // COLOR is left undefined in the source, so the same text compiles or fails depending on the
    // macros passed along.
    constexpr const char* valid = "float4 main() : SV_Target { return COLOR; }";
    // The pair of null pointers ends the list.
    D3D_SHADER_MACRO color[] = {{"COLOR", "float4(1, 0, 0, 1)"}, {nullptr, nullptr}};
    // Shows that the source is good, so the refusals below come from what each case changes.
    EXPECT_EQ(compileHlsl(valid, "ps_5_1", color).result, S_OK);

    // Pasted into a define, the line break would end it and let the rest act as a directive.
    D3D_SHADER_MACRO injected[] = {{"COLOR", "1\n#error injected"}, {nullptr, nullptr}};
    // The unknown target case passes a good macro, so that the profile is the only thing left to
    // refuse.
    struct Case {
        const char* name;
        std::string source;
        const char* target;
        const D3D_SHADER_MACRO* defines;
        const char* reason;
    } cases[] = {
        {"syntax", "float4 main() : SV_Target { return float4(1, 0, 0 }", "ps_5_1", nullptr, "error"},
        {"undefined macro", valid, "ps_5_1", nullptr, "COLOR"},
        {"unknown target", valid, "ps_6_0", color, "not a shader model 5 profile"},
        {"macro over lines", valid, "ps_5_1", injected, "does not fit one line"},
        {"include", "#include \"other.hlsl\"\nfloat4 main() : SV_Target { return 0; }", "ps_5_1", nullptr, "include"},
        {"colliding semantics", "float4 main(float4 a : TEXCOORD1, float4 b : TEXCOORD1) : SV_Target { return a + b; }",
            "ps_5_1", nullptr, "TEXCOORD1"},
    };
    for (const Case& c : cases) {
        CompiledShader shader = compileHlsl(c.source, c.target, c.defines);
        EXPECT_TRUE(FAILED(shader.result)) << c.name;
        EXPECT_TRUE(shader.code.empty()) << c.name;
        // The reason is looked for anywhere in the messages, which may say more around it.
        EXPECT_NE(shader.errors.find(c.reason), std::string::npos) << c.name << ": " << shader.errors;
    }
}

} // namespace
