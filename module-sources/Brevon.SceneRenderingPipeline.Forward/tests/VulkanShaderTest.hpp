// The fixture of the tests that run shader modules on the Vulkan device: one runner for the
// suite, every test skipped without a device and failed on any validation error it causes.
#pragma once
#include "VulkanShaderRunner.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/Shaders/NativeShaderContract.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace Brevon::Forward::Testing {

class VulkanShaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { runner = VulkanShaderRunner::create().release(); }
    static void TearDownTestSuite()
    {
        delete runner;
        runner = nullptr;
    }

    void SetUp() override
    {
        if (runner == nullptr)
            GTEST_SKIP() << "no Vulkan device";
        if (!runner->hasValidation())
            std::fprintf(stderr, "Vulkan validation layer not installed: shader interfaces are not checked\n");
        errorsBefore = runner->validationErrors();
    }
    void TearDown() override
    {
        if (runner != nullptr) {
            EXPECT_EQ(runner->validationErrors(), errorsBefore) << "validation errors";
        }
    }

    static inline VulkanShaderRunner* runner = nullptr;
    std::uint32_t errorsBefore = 0;
};

// The first count outputs of a triangle's three vertex records interpolated at a point in
// normalised device coordinates, as inputs of a fragment record (linear: the tests keep w at 1).
// False when the point lies outside the triangle.
inline bool interpolateAt(const Shaders::VertexInvocation* const (&corners)[3], float px, float py,
    Shaders::FragmentInvocation& fragment, int count)
{
    const auto ndc = [&](int i) {
        return Math::Float2{
            corners[i]->position.x / corners[i]->position.w, corners[i]->position.y / corners[i]->position.w};
    };
    const Math::Float2 a = ndc(0), b = ndc(1), c = ndc(2);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const float wb = ((px - a.x) * (c.y - a.y) - (c.x - a.x) * (py - a.y)) / area;
    const float wc = ((b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y)) / area;
    const float wa = 1.0f - wb - wc;
    const float slack = -1e-6f;
    if (wa < slack || wb < slack || wc < slack)
        return false;
    for (int k = 0; k < count; ++k)
        fragment.inputs[k] = corners[0]->outputs[k] * wa + corners[1]->outputs[k] * wb + corners[2]->outputs[k] * wc;
    return true;
}

} // namespace Brevon::Forward::Testing
