/*
 * Gives each test its own device and queue while standard error is redirected to a temporary file,
 * then fails the test if that file holds an error report. The redirection starts before the device
 * opens and ends after it is released, so reports from both ends of its life are caught. The
 * environment is set once per suite, ahead of the first SetUp. The helpers create objects on the
 * fixture's device and hand them to the test, which must release them before TearDown releases the
 * queue and the device.
 */
#include "OrixDeviceTest.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

// A linear congruential generator whose unsigned arithmetic wraps modulo 2^32. The top byte of the
// state is taken because the low bits of such a generator repeat after short periods. The same
// seed gives the same bytes on each call, and a shorter pattern is the start of a longer one.
Bytes pattern(size_t size, uint32_t seed)
{
    Bytes bytes(size);
    uint32_t state = seed * 2654435761u + 12345u;
    for (uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

// The driver path replaces a value already in the environment (last argument 1), while the layer
// setting gives way to one (last argument 0).
void OrixDeviceTest::SetUpTestSuite()
{
    // Only the driver built beside this test, whatever else is installed.
    setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
    // The validation layer also checks the barriers the stand-in translates.
    setenv("VK_LAYER_ENABLES", "VK_VALIDATION_FEATURE_ENABLE_SYNCHRONIZATION_VALIDATION_EXT", 0);
}

orix_platform OrixDeviceTest::platform()
{
    orix_platform platform = nullptr;
    uint32_t count = 0;
    // Exactly one platform is accepted. With none or several the result is null, so a test cannot
    // run on a driver picked by chance.
    if (orixGetPlatforms(1, &platform, &count) != ORIX_OK || count != 1)
        return nullptr;
    return platform;
}

void OrixDeviceTest::SetUp()
{
    // Text still buffered from before the test goes to the real standard error, not into the
    // capture.
    std::fflush(stderr);
    savedStandardError = dup(STDERR_FILENO);
    // An array and not a pointer to a literal, because mkstemp writes the chosen name over the X
    // characters.
    char name[] = "/tmp/orix-device-test-XXXXXX";
    captureFile = mkstemp(name);
    ASSERT_GE(captureFile, 0);
    // The file loses its name at once and lives on through its descriptor, so nothing stays behind
    // in /tmp even if the test crashes.
    unlink(name);
    dup2(captureFile, STDERR_FILENO);

    // A failed ASSERT here skips the test body, but TearDown still runs, which is why it checks
    // each member before using it.
    ASSERT_NE(platform(), nullptr) << "the loader found no driver";
    device = openDevice(true);
    ASSERT_NE(device, nullptr) << "no device opened";
    queue = orixGetDefaultCommandQueue(device);
    ASSERT_NE(queue, nullptr);
}

orix_device OrixDeviceTest::openDevice(bool debugLayer)
{
    orix_device_open_info openInfo{};
    openInfo.debug_layer = debugLayer ? 1 : 0;
    return orixOpenDevice(platform(), &openInfo);
}

std::string OrixDeviceTest::capturedErrors()
{
    std::fflush(stderr);
    std::string text;
    char chunk[4096];
    for (off_t offset = 0;;) {
        // The duplicated descriptors share one file position with standard error. pread takes its
        // own offset and leaves that position alone, so what is written later still lands at the
        // end and a test can call this midway.
        const ssize_t read = pread(captureFile, chunk, sizeof chunk, offset);
        if (read <= 0)
            break;
        text.append(chunk, static_cast<size_t>(read));
        offset += read;
    }
    return text;
}

void OrixDeviceTest::TearDown()
{
    // Both releases happen while standard error is still captured, so that errors reported during
    // destruction count too.
    if (queue != nullptr) {
        EXPECT_EQ(orixReleaseCommandQueue(queue), ORIX_OK);
    }
    if (device != nullptr) {
        EXPECT_EQ(orixReleaseDevice(device), ORIX_OK);
    }
    // Without a capture file standard error was not replaced, and there is nothing to read or
    // restore.
    if (captureFile < 0)
        return;
    const std::string errors = capturedErrors();
    dup2(savedStandardError, STDERR_FILENO);
    close(savedStandardError);
    close(captureFile);
    // Shown as it was written, so that a failure explains itself.
    std::fputs(errors.c_str(), stderr);
    EXPECT_EQ(errors.find("Vulkan validation error"), std::string::npos) << "the validation layer reported errors";
    EXPECT_EQ(errors.find("D3D12 ERROR"), std::string::npos) << "the stand-in reported misuse";
}

orix_buffer OrixDeviceTest::createBuffer(uint32_t size, orix_heap_type heap, orix_buffer_usage_mask usage,
    orix_mapping_flags mapping, const void* initialData)
{
    // The one mask serves both as the allowed usages and as the main usage.
    const orix_buffer_description description{size, heap, usage, usage, mapping, 0};
    return orixCreateBuffer(device, &description, initialData);
}

orix_texture OrixDeviceTest::createTexture(const orix_texture_description& description)
{
    return orixCreateTexture(device, &description);
}

std::string OrixDeviceTest::spirvWords(orix_shader_type type, const char* glsl)
{
    orix_offline_shader_compiler compiler = orixCreateOfflineShaderCompiler(platform());
    // The length -1 stands for a zero-terminated source.
    EXPECT_EQ(orixSetOfflineShaderCompilerSource(compiler, ORIX_SHADER_LANGUAGE_GLSL_VULKAN, type, glsl, -1), ORIX_OK);
    EXPECT_EQ(orixCompileOfflineShader(compiler, ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_OK);
    // The string is only a container for bytes here. Its size is the length of the module, and
    // zero bytes inside it are data.
    std::string words(orixGetOfflineShaderCompilationResultLength(compiler), '\0');
    EXPECT_EQ(
        orixGetOfflineShaderCompilationResult(compiler, static_cast<uint32_t>(words.size()), words.data()), ORIX_OK);
    EXPECT_EQ(orixReleaseOfflineShaderCompiler(compiler), ORIX_OK);
    return words;
}

orix_shader OrixDeviceTest::spirvShader(orix_shader_type type, const char* glsl)
{
    const std::string words = spirvWords(type, glsl);
    orix_shader shader = orixCreateShader(device, type);
    EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_SPIRV, words.data(), static_cast<int32_t>(words.size())),
        ORIX_OK);
    return shader;
}

// The fifth parameter is the depth of a 3D texture and the layer count of the other types: 8 gives
// depth 8 and one layer for 3D, but depth 1 and eight layers for 2D. Tests that need attachments
// change the usage afterwards.
orix_texture_description OrixDeviceTest::textureDescription(orix_texture_type type, orix_texture_format format,
    uint32_t width, uint32_t height, uint32_t depthOrLayers, uint16_t mipLevels)
{
    orix_texture_description description{};
    description.type = type;
    description.width = width;
    description.height = height;
    description.depth = type == ORIX_TEXTURE_TYPE_3D ? depthOrLayers : 1;
    description.layers = type == ORIX_TEXTURE_TYPE_3D ? 1 : depthOrLayers;
    description.mip_levels = mipLevels;
    description.format = format;
    description.usage =
        ORIX_TEXTURE_USAGE_SAMPLED | ORIX_TEXTURE_USAGE_COPY_SOURCE | ORIX_TEXTURE_USAGE_COPY_DESTINATION;
    description.main_usage = ORIX_TEXTURE_USAGE_SAMPLED;
    description.heap_type = ORIX_HEAP_TYPE_DEVICE_LOCAL;
    description.sample_count = 1;
    return description;
}
