// A device of the real driver library opened through the loader, on the first Vulkan device
// (lavapipe here), with the debug layer on. Standard error is captured for the length of each
// test: any report of the validation layer or of the stand-in's own checks fails the test.
#pragma once

#include "orix/orix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Bytes that differ from position to position and from seed to seed.
Bytes pattern(size_t size, uint32_t seed);

class OrixDeviceTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one platform of the driver library.
    static orix_platform platform();
    orix_device openDevice(bool debugLayer);

    orix_buffer createBuffer(uint32_t size, orix_heap_type heap, orix_buffer_usage_mask usage,
        orix_mapping_flags mapping, const void* initialData = nullptr);
    orix_texture createTexture(const orix_texture_description& description);
    // A shader of SPIR-V words that the platform's offline compiler made of the GLSL.
    orix_shader spirvShader(orix_shader_type type, const char* glsl);
    // Those SPIR-V words.
    static std::string spirvWords(orix_shader_type type, const char* glsl);
    static orix_texture_description textureDescription(orix_texture_type type, orix_texture_format format,
        uint32_t width, uint32_t height, uint32_t depthOrLayers = 1, uint16_t mipLevels = 1);

    // What the driver wrote to standard error so far in this test.
    std::string capturedErrors();

    orix_device device = nullptr;
    orix_command_queue queue = nullptr;

private:
    int savedStandardError = -1;
    int captureFile = -1;
};
