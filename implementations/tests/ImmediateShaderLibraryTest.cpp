// The immediate renderer's shader library: the defines of each key, every key compiling to
// valid SPIR-V whose blocks have the offsets of their CPU images, one compilation per key and
// stage, and the end of the process when the device cannot take a shader.
#include "ImmediateBackend.hpp"
#include "SpirvValidation.hpp"

#include "Common/ImmediateShaderLibrary.hpp"
#include "Common/ImmediateStateBlocks.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include <unistd.h>

namespace {

using OrixCommon::ImmediateShaderKey;
using OrixCommon::ImmediateShaderLibrary;
using OrixCommon::immediateShaderProgram;
using OrixCommon::immediateShaderSource;
using OrixTest::ImmediateTestDevice;
using OrixTest::ImmediateTestShader;

// The defines field holds just the block between the version line and the program text; the test
// adds those two itself. The name becomes the test name suffix, so it must be made of letters and
// digits.
struct SourceCase {
    const char* name;
    ImmediateShaderKey key;
    orix_shader_type stage;
    const char* defines;
};

class OrixImmediateShaderSources : public testing::TestWithParam<SourceCase> { };

TEST_P(OrixImmediateShaderSources, DefinesPrecedeTheProgramInTheirOrder)
{
    const SourceCase& c = GetParam();
    // Comparing the whole string catches an extra, missing or reordered define. For plainVertex
    // the expected text is the version line, the one BUILD_VERTEX_SHADER define and then the
    // unchanged program.
    EXPECT_EQ(immediateShaderSource(c.key, c.stage),
        std::string("#version 450\n") + c.defines + std::string(immediateShaderProgram()));
}

// The key fields are, in order, flat shading, texturing, skinning, lighting and the lighting
// model. Model 0 gives PER_VERTEX_LIGHTING, 1 PER_FRAGMENT_LIGHTING and 2 PBR_METALLIC_ROUGHNESS,
// while 7 adds no model define and leaves LIGHTING_ENABLED alone. With lighting off the model is
// ignored, so model 1 then yields just the stage define.
INSTANTIATE_TEST_SUITE_P(Keys, OrixImmediateShaderSources,
    testing::Values(SourceCase{"plainVertex", {}, ORIX_SHADER_TYPE_VERTEX, "#define BUILD_VERTEX_SHADER\n"},
        SourceCase{"everythingFragment", {true, true, true, true, 2}, ORIX_SHADER_TYPE_FRAGMENT,
            "#define BUILD_FRAGMENT_SHADER\n#define FLAT_SHADING\n#define TEXTURING_ENABLED\n"
            "#define SKINNING_ENABLED\n#define LIGHTING_ENABLED\n#define PBR_METALLIC_ROUGHNESS\n"},
        SourceCase{"perVertex", {false, false, false, true, 0}, ORIX_SHADER_TYPE_VERTEX,
            "#define BUILD_VERTEX_SHADER\n#define LIGHTING_ENABLED\n#define PER_VERTEX_LIGHTING\n"},
        SourceCase{"perFragment", {false, false, false, true, 1}, ORIX_SHADER_TYPE_VERTEX,
            "#define BUILD_VERTEX_SHADER\n#define LIGHTING_ENABLED\n#define PER_FRAGMENT_LIGHTING\n"},
        SourceCase{"unknownModel", {false, false, false, true, 7}, ORIX_SHADER_TYPE_VERTEX,
            "#define BUILD_VERTEX_SHADER\n#define LIGHTING_ENABLED\n"},
        SourceCase{"modelWithoutLighting", {false, false, false, false, 1}, ORIX_SHADER_TYPE_FRAGMENT,
            "#define BUILD_FRAGMENT_SHADER\n"}),
    [](const testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

TEST(OrixImmediateShaderLibrary, ProgramTextStartsAtItsThirdLine)
{
    // The directive numbers the line after it 3 whatever stands before it, so line numbers in
    // compiler messages do not shift with the number of defines of a key.
    EXPECT_TRUE(immediateShaderProgram().starts_with("\n#line 3\n"));
}

class OrixImmediateShaderLibraryOnDevice : public testing::Test {
protected:
    // The cast fits because the fixture creates the device as an ImmediateTestDevice.
    ImmediateTestDevice& backend() { return *device.as<ImmediateTestDevice>(); }
    // The returned reference points into the shader, so the shader must outlive its use.
    static const std::vector<uint32_t>& words(const orix::ref<orix::shader>& shader)
    {
        return shader.as<ImmediateTestShader>()->words;
    }

    // The device must stay declared before the library, whose initializer uses it; members are
    // initialized in declaration order.
    orix::ref<orix::device> device = orix::makeObject<ImmediateTestDevice>();
    ImmediateShaderLibrary library{device};
};

TEST_F(OrixImmediateShaderLibraryOnDevice, EveryKeyCompilesToValidSpirvOnce)
{
    std::vector<ImmediateShaderKey> keys;
    // The bits of flags run through all combinations of three switches: flags 5, for example, is
    // flat shading and skinning without texturing.
    for (uint32_t flags = 0; flags < 8; ++flags) {
        const bool flat = (flags & 1) != 0;
        const bool texturing = (flags & 2) != 0;
        const bool skinning = (flags & 4) != 0;
        // Without lighting the model does not change the source, so one key per combination is
        // enough. With the four lit models that makes 5 keys for each of 8 combinations, 40 in
        // all.
        keys.push_back({flat, texturing, skinning, false, 0});
        for (uint32_t model = 0; model < 4; ++model)
            keys.push_back({flat, texturing, skinning, true, model});
    }
    for (const ImmediateShaderKey& key : keys) {
        for (const orix_shader_type stage : {ORIX_SHADER_TYPE_VERTEX, ORIX_SHADER_TYPE_FRAGMENT}) {
            // The process id keeps names apart between test processes running at once, and the
            // count of shaders made so far keeps them apart within this one. It is read before
            // getShader adds the next shader.
            const std::string name =
                "orix-immediate-" + std::to_string(::getpid()) + "-" + std::to_string(backend().shaders.size());
            // The defines stand at the start of the source, so its first 200 characters identify
            // the failing key. The version line and defines of the everythingFragment case above
            // take 171.
            SCOPED_TRACE(immediateShaderSource(key, stage).substr(0, 200));
            const orix::ref<orix::shader> shader = library.getShader(key, stage);
            // Stops here on an empty reference, which words() below would otherwise dereference.
            ASSERT_TRUE(shader);
            EXPECT_EQ(OrixTest::validatorComplaints(words(shader), name), "");
            // The key and stage are new at this point, so the last shader the device recorded is
            // the one just requested.
            EXPECT_EQ(backend().shaders.back().first, stage);
        }
    }
    // 40 keys in two stages make 80 shaders, so no two keys share one.
    ASSERT_EQ(backend().shaders.size(), 2 * keys.size());

    // By now both requests of a pair are repeats. They must give the same shader object, and the
    // device count checked below must stay at 80.
    for (const ImmediateShaderKey& key : keys)
        EXPECT_EQ(library.getShader(key, ORIX_SHADER_TYPE_FRAGMENT), library.getShader(key, ORIX_SHADER_TYPE_FRAGMENT));
    EXPECT_EQ(backend().shaders.size(), 2 * keys.size()) << "a second request compiles nothing";
}

TEST_F(OrixImmediateShaderLibraryOnDevice, ThreadsOfOneCacheCompileAShaderOnce)
{
    // Sized before the threads start, so the references they capture stay valid. Every thread
    // writes its own element, which needs no lock.
    std::vector<orix::ref<orix::shader>> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&] {
            result = library.getShader({true, false, false, false, 0}, ORIX_SHADER_TYPE_VERTEX);
        });
    // Joining first makes the results and the device's list readable without a race.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(backend().shaders.size(), 1u);
    for (const auto& result : results)
        EXPECT_EQ(result, results[0]);
}

// The member offsets of the module's block types, by type name and member name.
std::map<std::string, uint32_t> memberOffsets(const std::vector<uint32_t>& words)
{
    std::map<uint32_t, std::string> typeNames;
    std::map<std::pair<uint32_t, uint32_t>, std::string> memberNames;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> offsets;
    // SPIR-V packs a string into words with its first character in the lowest byte and ends it
    // with a zero byte, so on a little-endian host it reads as a C string.
    const auto text = [&](size_t from) { return std::string(reinterpret_cast<const char*>(&words[from])); };
    // A module opens with a header of five words; the instructions start at index 5.
    for (size_t at = 5; at < words.size();) {
        // The first word of an instruction holds the opcode in its low half and its length in
        // words, this one included, in its high half. 0x00050048 is opcode 72 with 5 words: the
        // instruction word, type id, member index, decoration and offset.
        const uint32_t opcode = words[at] & 0xffff;
        const uint32_t length = words[at] >> 16;
        // A zero length would never move the loop forward.
        if (length == 0)
            break;
        if (opcode == 5) // OpName
            typeNames[words[at + 1]] = text(at + 2);
        else if (opcode == 6) // OpMemberName
            memberNames[{words[at + 1], words[at + 2]}] = text(at + 3);
        else if (opcode == 72 && words[at + 3] == 35) // OpMemberDecorate ... Offset
            offsets[{words[at + 1], words[at + 2]}] = words[at + 4];
        at += length;
    }
    std::map<std::string, uint32_t> result;
    // Names and offsets are joined after the walk, so their order in the module does not matter.
    // The type id and member index together find the name, giving keys such as "FogState.density".
    for (const auto& [member, offset] : offsets)
        result[typeNames[member.first] + "." + memberNames[member]] = offset;
    return result;
}

TEST_F(OrixImmediateShaderLibraryOnDevice, BlocksHaveTheOffsetsOfTheirCpuImages)
{
    using namespace OrixCommon;
    // Skinning and lighting are on because their blocks are among those expected below.
    const auto offsets =
        memberOffsets(words(library.getShader({false, false, true, true, 0}, ORIX_SHADER_TYPE_VERTEX)));
    // The expected values come from the C++ structs, so a change on either side alone shows up
    // here. Offsets count from the start of the struct that directly holds the member:
    // LightState.position is relative to its light, not to LightingStateBlock.
    const std::map<std::string, size_t> expected = {
        {"LightingStateBlock.ambientLighting", offsetof(LightingStateBlock, ambientLighting)},
        {"LightingStateBlock.enabledLightMask", offsetof(LightingStateBlock, enabledLightMask)},
        {"LightingStateBlock.lights", offsetof(LightingStateBlock, lights)},
        {"LightState.diffuseColor", offsetof(LightState, diffuseColor)},
        {"LightState.position", offsetof(LightState, position)},
        {"LightState.spotDirection", offsetof(LightState, spotDirection)},
        {"LightState.spotCosCutoff", offsetof(LightState, spotCosCutoff)},
        {"LightState.spotExponent", offsetof(LightState, spotExponent)},
        {"LightState.quadraticAttenuation", offsetof(LightState, quadraticAttenuation)},
        {"ExtraRenderingStateBlock.userClipPlane", offsetof(ExtraRenderingStateBlock, userClipPlane)},
        {"ExtraRenderingStateBlock.fogState", offsetof(ExtraRenderingStateBlock, fogState)},
        {"FogState.mode", offsetof(FogState, mode)},
        {"FogState.density", offsetof(FogState, density)},
        {"FogState.color", offsetof(FogState, color)},
        {"MaterialStateBlock.specular", offsetof(MaterialStateBlock, specular)},
        {"MaterialStateBlock.shininess", offsetof(MaterialStateBlock, shininess)},
        {"TransformationStateBlock.modelViewMatrix", offsetof(TransformationStateBlock, modelViewMatrix)},
        {"TransformationStateBlock.textureMatrix", offsetof(TransformationStateBlock, textureMatrix)},
        {"SkinningStateBlock.boneMatrices", offsetof(SkinningStateBlock, boneMatrices)},
    };
    for (const auto& [member, offset] : expected) {
        // A member renamed or absent in the shader is reported by name here, before at() would
        // throw.
        ASSERT_TRUE(offsets.contains(member)) << member;
        EXPECT_EQ(offsets.at(member), offset) << member;
    }
}

TEST(OrixImmediateShaderLibraryDeathTest, FailedCompilationEndsTheProcessWithSourceAndLog)
{
    // This style runs the test again in a fresh process instead of going on in a fork, which suits
    // a binary whose other tests start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const orix::ref<orix::device> device = orix::makeObject<ImmediateTestDevice>();
    device.as<ImmediateTestDevice>()->refuseShaders = true;
    ImmediateShaderLibrary library(device);
    // The empty key adds no feature defines. The blank line before #line comes from the program
    // text, which begins with a newline. Wildcards stand for the program and any earlier log text,
    // while the anchors fix how the message begins and ends.
    EXPECT_DEATH(library.getShader({}, ORIX_SHADER_TYPE_FRAGMENT),
        "^Failed to compile immediate renderer shader:\n#version 450\n#define BUILD_FRAGMENT_SHADER\n\n#line 3\n"
        ".*\n\nCompilation error:\n.*Failed to create device specific shader stage object\\.\n\n$");
}

} // namespace
