// The fallback driver and the device's own answers.
#include "Korvel.Graphics.Driver.SoftRenderer/SoftGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include "Korvel.Graphics.Driver.Common/PipelineStateCache.hpp"
#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"

#include <gtest/gtest.h>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

// Asking twice for the main device must give the same object. The tests in this program that go
// through softGraphicsDriver() therefore share one device and its caches, and whatever a test
// leaves there outlives it.
TEST(SoftDeviceTest, TheModuleRegistersTheFallbackDriverWithOneDevice)
{
    GraphicsDriver* driver = getDefaultGraphicsDriver();
    ASSERT_EQ(driver, &softGraphicsDriver());
    EXPECT_TRUE(driver->isFallback());
    EXPECT_FALSE(driver->isPreferred());
    EXPECT_FALSE(driver->isExplicitlySelected());
    Core::SharedPointer<RenderingDevice> device = driver->getMainDevice();
    ASSERT_TRUE(device);
    EXPECT_EQ(driver->getMainDevice(), device);
    EXPECT_TRUE(device->isSoftRenderer());
}

TEST(SoftDeviceTest, InitializeMakesTheQueueAndEveryCache)
{
    // This is the driver's shared device, not a fresh one. The strong count of 2 at the end holds
    // only while no other test leaves a strong reference to the device behind.
    Core::SharedPointer<RenderingDevice> device = softGraphicsDriver().getMainDevice();
    EXPECT_TRUE(device->getDefaultCommandQueue());
    EXPECT_TRUE(device->getShaderSignatureCache());
    EXPECT_TRUE(device->getVertexLayoutCache());
    EXPECT_TRUE(device->getPipelineStateCache());
    EXPECT_TRUE(device->getShaderCache());
    EXPECT_TRUE(device->getGlyphAtlasCache());
    // The caches refer to the device weakly: the driver holds the only strong reference
    // besides this test's.
    EXPECT_EQ(device.strongCount(), 2);
}

TEST(SoftDeviceTest, WhatTheSoftwareRendererCannotDoComesBackEmpty)
{
    Core::SharedPointer<RenderingDevice> device = softGraphicsDriver().getMainDevice();
    EXPECT_FALSE(device->createComputePipelineState({}));
    // The size goes along in bytes, not in words: sizeof words is 4 here.
    const std::uint32_t words[] = {0x07230203u};
    EXPECT_FALSE(device->createSpirVShader(words, sizeof words));
    EXPECT_TRUE(device->hasTopLeftNdcOrigin());
    EXPECT_FALSE(device->hasBottomLeftTextureCoordinates());
    // Follows from the two answers above: with both origins at the top left, normalized device
    // coordinates and texture coordinates agree.
    EXPECT_TRUE(device->hasSameNdcAndTextureOrigin());
}

TEST(SoftDeviceTest, CommandListsNeedAnAllocatorOfTheirType)
{
    Core::SharedPointer<RenderingDevice> device = softGraphicsDriver().getMainDevice();
    // One Direct allocator serves all the calls below, so each refusal has a single cause: first
    // the list type differs from the allocator's, then the allocator is empty. Both give an empty
    // pointer rather than an exception.
    Core::SharedPointer<CommandAllocator> direct = device->createCommandAllocator(CommandListType::Direct, {});
    EXPECT_TRUE(device->createCommandList(CommandListType::Direct, direct, {}));
    EXPECT_FALSE(device->createCommandList(CommandListType::Copy, direct, {}));
    EXPECT_FALSE(device->createCommandList(CommandListType::Direct, {}, {}));
    Core::SharedPointer<StateTracker> tracker = device->createStateTracker(CommandListType::Direct, direct);
    EXPECT_TRUE(tracker);
}

TEST(SoftDeviceTest, ThePipelineCacheBuildsSoftwarePipelines)
{
    Core::SharedPointer<RenderingDevice> device = softGraphicsDriver().getMainDevice();
    PipelineStateDescription description = PipelineStateDescription::withDefaults();
    description.primitiveTopology = PrimitiveTopology::Triangles;
    Core::SharedPointer<PipelineState> first =
        device->getPipelineStateCache()->getOrCreateGraphicsPipelineState(description);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isGraphicsPipelineState());
    // The comparison is between pointers, not contents: an equal description must find the
    // pipeline already built. Since first still holds it, a new object could not turn up at the
    // same address and pass by chance.
    EXPECT_EQ(device->getPipelineStateCache()->getOrCreateGraphicsPipelineState(description), first);
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer
