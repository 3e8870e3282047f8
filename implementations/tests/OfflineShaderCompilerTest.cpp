// The glslang offline compiler: result codes, SPIR-V output checked by the validator, log
// copies, and compilation into a device shader over fake device objects.
#include "FakeObjects.hpp"
#include "SpirvValidation.hpp"

#include "CInterface/Direct3D12Platform.hpp"
#include "CInterface/Handles.hpp"
#include "CInterface/MakeObject.hpp"
#include "Common/GLSLangOfflineShaderCompiler.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using OrixCommon::GLSLangOfflineShaderCompiler;
using OrixTest::validatorComplaints;

constexpr const char* vertexGLSL = R"(#version 450
layout(location = 0) in vec3 position;
layout(location = 0) out vec3 colour;
void main()
{
    colour = position * 0.5 + 0.5;
    gl_Position = vec4(position, 1.0);
}
)";

constexpr const char* fragmentHLSL = R"(
float4 main(float4 colour : COLOR0) : SV_Target0
{
    return colour * 2.0;
}
)";

// The set qualifier belongs to GLSL for Vulkan, so this source goes with
// ORIX_SHADER_LANGUAGE_GLSL_VULKAN.
constexpr const char* computeGLSL = R"(#version 450
layout(local_size_x = 8) in;
layout(set = 0, binding = 0) buffer Values { float values[]; };
void main() { values[gl_GlobalInvocationID.x] *= 2.0; }
)";

// The result length is in bytes, hence the division by 4. The copy must ask for exactly that
// length; a smaller or larger size is refused.
std::vector<uint32_t> resultWords(orix::offline_shader_compiler& compiler)
{
    std::vector<uint32_t> words(compiler.getCompilationResultLength() / 4);
    EXPECT_EQ(compiler.getCompilationResult(compiler.getCompilationResultLength(), words.data()), ORIX_OK);
    return words;
}

std::string compilationLog(orix::offline_shader_compiler& compiler)
{
    // The reported length leaves out the terminating zero, so one more byte is needed. The '?'
    // filling shows up in the text if the copy falls short.
    std::string log(compiler.getCompilationLogLength() + 1, '?');
    EXPECT_EQ(compiler.getCompilationLog(static_cast<uint32_t>(log.size()), log.data()), ORIX_OK);
    // Going through c_str() cuts the string at the terminating zero, so callers can compare the
    // end of the log.
    return log.c_str();
}

struct SourceCase {
    const char* name;
    orix_shader_language language;
    orix_shader_type stage;
    const char* source;

    // Lets a failing test print the case name instead of the raw bytes of the struct.
    friend void PrintTo(const SourceCase& source, std::ostream* out) { *out << source.name; }
};

class OrixOfflineCompilerSources : public testing::TestWithParam<SourceCase> { };

TEST_P(OrixOfflineCompilerSources, CompilingTwiceGivesTheSameValidModule)
{
    const SourceCase& source = GetParam();
    auto compiler = GLSLangOfflineShaderCompiler::create();
    // A length of -1 takes the text up to its terminating zero.
    ASSERT_EQ(compiler->setShaderSource(source.language, source.stage, source.source, -1), ORIX_OK);

    ASSERT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_OK) << compilationLog(*compiler.get());
    const std::vector<uint32_t> first = resultWords(*compiler.get());
    // The options string has no effect: the words must equal those of the first run, which passed
    // null.
    ASSERT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, "ignored options"), ORIX_OK);
    const std::vector<uint32_t> second = resultWords(*compiler.get());

    // Five words are the size of a SPIR-V header; the check also guards the read of first[0]
    // below.
    ASSERT_GE(first.size(), 5u);
    // The SPIR-V magic number, which also shows that the words are in the host's byte order.
    EXPECT_EQ(first[0], 0x07230203u);
    EXPECT_EQ(second, first) << "each compilation starts from empty words";
    // The case name and process id keep names apart between the cases and between test processes
    // running at once.
    EXPECT_EQ(
        validatorComplaints(second, std::string("orix-offline-") + source.name + "-" + std::to_string(::getpid())), "");
}

// With the empty prefix the test names start directly with the suite name and end in the case
// name, such as "/glslVulkan".
INSTANTIATE_TEST_SUITE_P(, OrixOfflineCompilerSources,
    testing::Values(SourceCase{"glsl", ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, vertexGLSL},
        SourceCase{"glslVulkan", ORIX_SHADER_LANGUAGE_GLSL_VULKAN, ORIX_SHADER_TYPE_COMPUTE, computeGLSL},
        SourceCase{"hlsl", ORIX_SHADER_LANGUAGE_HLSL, ORIX_SHADER_TYPE_FRAGMENT, fragmentHLSL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrixOfflineCompiler, CompilersWorkSideBySide)
{
    // Each object has its own glslang shader and program; the process set-up happens once.
    constexpr int threadCount = 4;
    // Given its full size before the threads start, so it never reallocates while they write. Each
    // thread fills the element of its own index, captured by value because the loop goes on
    // changing i.
    std::vector<std::vector<uint32_t>> results(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&results, i] {
            auto compiler = GLSLangOfflineShaderCompiler::create();
            compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL_VULKAN, ORIX_SHADER_TYPE_COMPUTE, computeGLSL, -1);
            // A failed compilation leaves the element empty, which the comparison after the joins
            // then reports.
            if (compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr) == ORIX_OK)
                results[i] = resultWords(*compiler.get());
        });
    for (std::thread& thread : threads)
        thread.join();
    // Without this check four failed compilations would pass as four equal, empty results.
    ASSERT_FALSE(results[0].empty());
    for (const auto& words : results)
        EXPECT_EQ(words, results[0]);
}

TEST(OrixOfflineCompiler, ResultCodesInTheirCheckOrder)
{
    auto compiler = GLSLangOfflineShaderCompiler::create();
    // A new compiler has no source, so even a supported target is refused.
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_UNSUPPORTED) << "no source yet";

    // Null text comes before the stage and language checks.
    EXPECT_EQ(compiler->setShaderSource(9999, ORIX_SHADER_TYPE_MULTI_STAGE, nullptr, -1), ORIX_NULL_POINTER);
    // The language is valid here, so the refusal comes from the stage. The next call turns this
    // around with a valid stage and SPIR-V as the source language.
    EXPECT_EQ(compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_MULTI_STAGE, vertexGLSL, -1),
        ORIX_UNSUPPORTED);
    EXPECT_EQ(compiler->setShaderSource(ORIX_SHADER_LANGUAGE_SPIRV, ORIX_SHADER_TYPE_VERTEX, vertexGLSL, -1),
        ORIX_UNSUPPORTED)
        << "SPIR-V is a target only";

    // An empty source comes before the target check.
    ASSERT_EQ(compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, vertexGLSL, 0), ORIX_OK);
    // setShaderSource accepts a length of 0, and the empty text is reported at compilation. The
    // same target with real text gives ORIX_UNSUPPORTED below, which shows that the source is
    // checked first.
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_DEVICE_BINARY, nullptr), ORIX_INVALID_OPERATION);
    ASSERT_EQ(compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, vertexGLSL, -1), ORIX_OK);
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_DEVICE_BINARY, nullptr), ORIX_UNSUPPORTED);
    // create() makes a compiler without a device; createForDevice() in the fixture further down
    // makes one that takes this target.
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_DEVICE_SHADER, nullptr), ORIX_UNSUPPORTED)
        << "a device shader needs the compiler of a device";

    // Language 9 is accepted as a source but not compiled; the log stays as it was.
    ASSERT_EQ(compiler->setShaderSource(
                  ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, "#version 450\nvoid main( {}", -1),
        ORIX_OK);
    // Leaves a log with text in it, so that the step after it can show whether a refused language
    // changes the log.
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_COMPILATION_ERROR);
    const std::string syntaxLog = compilationLog(*compiler.get());
    EXPECT_NE(syntaxLog.find("ERROR"), std::string::npos) << syntaxLog;
    ASSERT_EQ(
        compiler->setShaderSource(ORIX_SHADER_LANGUAGE_RESERVED_9, ORIX_SHADER_TYPE_VERTEX, vertexGLSL, -1), ORIX_OK);
    // The language passes setShaderSource and is turned down at compilation with a code of its
    // own, different from that of an unsupported target.
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_UNIMPLEMENTED);
    EXPECT_EQ(compilationLog(*compiler.get()), syntaxLog);

    ASSERT_EQ(compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, vertexGLSL, -1), ORIX_OK);
    ASSERT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_OK);
    const uint32_t length = compiler->getCompilationResultLength();
    ASSERT_EQ(length % 4, 0u);
    // One byte larger than the result, so the request for length + 1 still names a size that the
    // buffer really has.
    std::vector<char> buffer(length + 1);
    // The size must match exactly: one byte less and one byte more are both refused.
    EXPECT_EQ(compiler->getCompilationResult(length - 1, buffer.data()), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(compiler->getCompilationResult(length + 1, buffer.data()), ORIX_INVALID_PARAMETER);
    // The size is right here, so the null buffer alone causes the error.
    EXPECT_EQ(compiler->getCompilationResult(length, nullptr), ORIX_NULL_POINTER);
}

TEST(OrixOfflineCompiler, SourceLengthSelectsTheStoredText)
{
    auto compiler = GLSLangOfflineShaderCompiler::create();
    // The length cuts the text before a trailing syntax error, which then never reaches glslang.
    const std::string text = std::string(vertexGLSL) + "this is not GLSL";
    // The length counts the bytes of vertexGLSL without its terminating zero, so the appended
    // words are left out.
    ASSERT_EQ(compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, text.c_str(),
                  static_cast<int32_t>(std::strlen(vertexGLSL))),
        ORIX_OK);
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_OK) << compilationLog(*compiler.get());
    // The same text with -1 runs to the terminating zero and takes in the appended words, so it no
    // longer compiles.
    ASSERT_EQ(compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, text.c_str(), -1), ORIX_OK);
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_COMPILATION_ERROR);
}

TEST(OrixOfflineCompiler, AFailedCompilationServesNoEarlierWords)
{
    auto compiler = GLSLangOfflineShaderCompiler::create();
    ASSERT_EQ(compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, vertexGLSL, -1), ORIX_OK);
    ASSERT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_OK);
    // Makes sure there are earlier words that the failed compilation below could wrongly leave
    // behind.
    ASSERT_NE(compiler->getCompilationResultLength(), 0u);

    ASSERT_EQ(compiler->setShaderSource(
                  ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, "#version 450\nvoid main( {}", -1),
        ORIX_OK);
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_COMPILATION_ERROR);
    // The length drops to 0, so a caller that overlooks the error code gets no module of the
    // previous source.
    EXPECT_EQ(compiler->getCompilationResultLength(), 0u);
    // With nothing to copy a null buffer is accepted, whereas with a non-empty result it gives
    // ORIX_NULL_POINTER.
    EXPECT_EQ(compiler->getCompilationResult(0, nullptr), ORIX_OK);
}

TEST(OrixOfflineCompiler, LogCopiesEndRightAfterTheText)
{
    auto compiler = GLSLangOfflineShaderCompiler::create();
    ASSERT_EQ(compiler->setShaderSource(
                  ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, "#version 450\nvoid main( {}", -1),
        ORIX_OK);
    ASSERT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_COMPILATION_ERROR);
    const std::string log = compilationLog(*compiler.get());
    // The log must hold text, or the one-byte copy below would not show that it is cut.
    ASSERT_FALSE(log.empty());

    // The 'x' filling marks the bytes that a call has not written.
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    // A size of 0 is an error even with a valid buffer, as not even the terminating zero would
    // fit.
    EXPECT_EQ(compiler->getCompilationLog(0, buffer), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(compiler->getCompilationLog(8, nullptr), ORIX_NULL_POINTER);
    // One byte holds just the terminating zero. The log is cut to nothing, yet the call reports
    // ORIX_OK, so a caller has to compare sizes to notice a shortened log.
    EXPECT_EQ(compiler->getCompilationLog(1, buffer), ORIX_OK);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'x') << "nothing beyond the given size";

    // A short log into a large buffer: no stale byte after the text.
    compiler = GLSLangOfflineShaderCompiler::create();
    // The new compiler has an empty log, and the buffer is 64 bytes larger than the log of the
    // failed compilation above.
    std::string large(log.size() + 64, 'x');
    EXPECT_EQ(compiler->getCompilationLog(static_cast<uint32_t>(large.size()), large.data()), ORIX_OK);
    // The whole buffer must be zero, not just its first byte, so the copy clears what follows the
    // text up to the given size.
    EXPECT_EQ(large, std::string(large.size(), '\0'));
}

TEST(OrixOfflineCompiler, PlatformCompilerHasNoDeviceTarget)
{
    // The platform returns a bare handle that carries a reference; adopting it lets the ref
    // release it at the end of the test.
    auto compiler = orix::adoptHandle(OrixCommon::theDirect3D12Platform()->createOfflineShaderCompiler());
    ASSERT_TRUE(compiler);
    EXPECT_EQ(compiler->isTargetShaderLanguageSupported(ORIX_SHADER_LANGUAGE_SPIRV), 1);
    EXPECT_EQ(compiler->isTargetShaderLanguageSupported(ORIX_SHADER_LANGUAGE_DEVICE_SHADER), 0);
    // This compiler cannot make a device shader, so there is none to hand out.
    EXPECT_EQ(compiler->getResultAsShader(), nullptr);
    // Language 9 counts as supported here although compiling it ends in ORIX_UNIMPLEMENTED.
    for (orix_shader_language language : {1u, 2u, 3u, 5u, 9u})
        EXPECT_EQ(compiler->isShaderLanguageSupported(language), 1) << language;
    for (orix_shader_language language : {0u, 4u, 6u, 7u, 8u, 10u})
        EXPECT_EQ(compiler->isShaderLanguageSupported(language), 0) << language;
}

// A device shader that keeps what it was given and answers with a chosen code and log.
struct RecordingShader : OrixTest::Fake<orix::shader> {
    // The source arrives as a char pointer but holds SPIR-V words, and length is in bytes: 20
    // bytes become 5 words. They are copied so the test can compare them after the compilation.
    orix_error setShaderSource(orix_shader_language language, const char* source, int32_t length) override
    {
        sourceLanguage = language;
        words.assign(reinterpret_cast<const uint32_t*>(source), reinterpret_cast<const uint32_t*>(source) + length / 4);
        return ORIX_OK;
    }
    orix_error compileShader(const char*) override { return compileResult; }
    // The length leaves out the terminating zero, like that of the offline compiler.
    uint32_t getCompilationLogLength() override { return static_cast<uint32_t>(log.size()); }
    orix_error getCompilationLog(uint32_t size, char* buffer) override
    {
        // snprintf cuts the text to the given size and still ends it with a zero.
        std::snprintf(buffer, size, "%s", log.c_str());
        return ORIX_OK;
    }

    orix_shader_language sourceLanguage = 0;
    std::vector<uint32_t> words;
    orix_error compileResult = ORIX_OK;
    std::string log;
};

// A device whose createShader hands out the object placed in nextShader, or fails when there is
// none. The same object is given again until the test replaces it.
struct ShaderMakingDevice : OrixTest::Fake<orix::device> {
    orix_shader createShader(orix_shader_type type) override
    {
        // Recorded before the null check, so failed requests are listed too.
        requestedTypes.push_back(type);
        if (!nextShader)
            return nullptr;
        // The copy adds a reference, and disownHandle() passes that one to the caller. nextShader
        // keeps its own, so the test can still inspect the shader afterwards.
        orix::ref<orix::shader> shader = nextShader;
        return shader.disownHandle();
    }
    std::vector<orix_shader_type> requestedTypes;
    orix::ref<orix::shader> nextShader;
};

class OrixOfflineCompilerForDevice : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so the tests can rely on a
        // stored source.
        ASSERT_EQ(
            compiler->setShaderSource(ORIX_SHADER_LANGUAGE_GLSL_VULKAN, ORIX_SHADER_TYPE_COMPUTE, computeGLSL, -1),
            ORIX_OK);
    }
    // Replaces the shader the device will hand out and returns it for setting up its answers. The
    // reference is valid as long as the device, the compiler or the test holds that shader.
    RecordingShader& makeNextShader()
    {
        deviceObject().nextShader = orix::makeObject<RecordingShader>();
        return *deviceObject().nextShader.as<RecordingShader>();
    }
    ShaderMakingDevice& deviceObject() { return *device.as<ShaderMakingDevice>(); }

    orix::ref<orix::device> device = orix::makeObject<ShaderMakingDevice>();
    // Has to stay below device, which must be initialized before it is passed on here.
    orix::ref<orix::offline_shader_compiler> compiler = GLSLangOfflineShaderCompiler::createForDevice(device);
};

TEST_F(OrixOfflineCompilerForDevice, HandsTheWordsToANewDeviceShader)
{
    EXPECT_EQ(compiler->isTargetShaderLanguageSupported(ORIX_SHADER_LANGUAGE_DEVICE_SHADER), 1);
    RecordingShader& shader = makeNextShader();
    shader.log = "translated";
    ASSERT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_DEVICE_SHADER, nullptr), ORIX_OK);

    // One entry means one createShader call, made with the stage given to setShaderSource.
    EXPECT_EQ(deviceObject().requestedTypes, std::vector<orix_shader_type>{ORIX_SHADER_TYPE_COMPUTE});
    // The source was GLSL, yet the device shader is given SPIR-V: the compiler translates first
    // and hands over the result.
    EXPECT_EQ(shader.sourceLanguage, ORIX_SHADER_LANGUAGE_SPIRV);
    // The words also remain readable from the compiler, as after a compilation to SPIR-V.
    EXPECT_EQ(shader.words, resultWords(*compiler.get()));
    const std::string log = compilationLog(*compiler.get());
    // The device's log follows its heading at the very end; the check leaves room for other text
    // before it.
    EXPECT_TRUE(log.ends_with("Device shader compilation log:\ntranslated")) << log;

    // Every call hands out a further reference to the one shader.
    orix::ref_counter* counter = deviceObject().nextShader.counter();
    // Drops the device's reference, so that from here the compiler keeps the shader and its
    // counter alive.
    deviceObject().nextShader.reset();
    // Taken as the base, so the test does not depend on how many references the compiler keeps for
    // itself.
    const int32_t heldByCompiler = counter->strongCount();
    auto first = orix::adoptHandle(compiler->getResultAsShader());
    auto second = orix::adoptHandle(compiler->getResultAsShader());
    EXPECT_EQ(first.counter(), counter);
    EXPECT_EQ(second.counter(), counter);
    // The two adopted handles own one reference each, which is why the caller has to release what
    // getResultAsShader returns.
    EXPECT_EQ(counter->strongCount(), heldByCompiler + 2);
}

TEST_F(OrixOfflineCompilerForDevice, DeviceFailuresKeepTheEarlierShader)
{
    makeNextShader();
    ASSERT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_DEVICE_SHADER, nullptr), ORIX_OK);
    // Holds its own reference, so the comparisons below are with a shader that certainly still
    // exists.
    auto earlier = orix::adoptHandle(compiler->getResultAsShader());

    // A second shader object takes the place of the first in the device, so a wrong replacement in
    // the compiler would be noticed.
    RecordingShader& failing = makeNextShader();
    failing.compileResult = ORIX_ERROR;
    failing.log = "refused";
    // The device shader's own code comes back unchanged, and its log is added under the same
    // heading as after a success.
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_DEVICE_SHADER, nullptr), ORIX_ERROR);
    EXPECT_NE(compilationLog(*compiler.get()).find("Device shader compilation log:\nrefused"), std::string::npos);
    EXPECT_EQ(orix::adoptHandle(compiler->getResultAsShader()), earlier);

    // With nextShader empty createShader returns null, the other way for the device to fail. The
    // compiler answers with ORIX_COMPILATION_ERROR and a log line of its own.
    deviceObject().nextShader.reset();
    EXPECT_EQ(compiler->compileShader(ORIX_SHADER_LANGUAGE_DEVICE_SHADER, nullptr), ORIX_COMPILATION_ERROR);
    const std::string log = compilationLog(*compiler.get());
    EXPECT_TRUE(log.ends_with("Failed to create device specific shader stage object.\n")) << log;
    // After both kinds of failure the shader of the last successful compilation is still handed
    // out, so callers must go by the result code.
    EXPECT_EQ(orix::adoptHandle(compiler->getResultAsShader()), earlier);
}

} // namespace
