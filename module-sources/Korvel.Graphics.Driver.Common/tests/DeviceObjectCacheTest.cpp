/*
 * Checks how the device's caches for pipeline states, vertex layouts, shader signatures and
 * shaders behave, mostly by counting the creation calls that the test device writes to its log. A
 * request that is answered from a cache leaves no new log entry, so counts and pointer equality
 * together tell a hit from a build. The fixture tests cover equal and unequal keys, failed builds,
 * a device that goes away and growth. Two tests outside the fixture use devices of their own to
 * cover threads, and the last one covers the font face lookup of the soft atlas cache.
 */
#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"
#include "Korvel.Graphics.Driver.Common/SoftGlyphAtlasCache.hpp"
#include "Korvel.Graphics.Driver.Common/testing/CachingDevice.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace Korvel::Graphics::Driver {
namespace {

using Testing::CachingDevice;
using ::testing::ElementsAre;

// Entries may carry arguments after the name, as in "createSpirVShader 8", so the match is on the
// prefix. With start position 0, rfind can only match at the beginning of the entry.
long callsNamed(const Testing::CallLog& log, const std::string& prefix)
{
    return std::count_if(log.begin(), log.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
}

// Builds a fresh description on each call, so a cache hit between two results has to come from
// comparing contents, not addresses. Two results differ only in their cull mode.
PipelineStateDescription pipelineWithCullMode(CullMode cullMode)
{
    PipelineStateDescription description = PipelineStateDescription::withDefaults();
    description.cullMode = cullMode;
    description.addColorAttachment(28);
    return description;
}

VertexLayoutDescription layoutWithStride(std::uint32_t stride)
{
    VertexLayoutDescription description;
    description.addAttribute({0, 0, 6, 0, 0});
    description.addStride(stride);
    return description;
}

// Only the push constant size varies, so two results are equal exactly when their sizes are.
ShaderSignatureDescription signatureWithConstants(std::uint64_t size)
{
    ShaderSignatureDescription description;
    ShaderSignatureBankDescription bank;
    bank.addElement(ShaderBindingType::UniformBuffer);
    description.addBank(bank);
    description.pushConstantsSize = size;
    return description;
}

class DeviceObjectCacheTest : public ::testing::Test {
protected:
    // Each test gets a new fixture object and with it a new device, so its caches and log start
    // without entries from other tests. The pointer is shared so that a test can also give the
    // device up early.
    Core::SharedPointer<CachingDevice> device = Core::makeSharedObject<CachingDevice>();
};

TEST_F(DeviceObjectCacheTest, EqualDescriptionsShareOneObject)
{
    PipelineStateCache& pipelines = *device->getPipelineStateCache();
    auto first = pipelines.getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::Back));
    auto again = pipelines.getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::Back));
    auto other = pipelines.getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::Front));
    ASSERT_TRUE(first);
    EXPECT_EQ(again, first);
    EXPECT_NE(other, first);
    // Back, Back and Front are three requests but two distinct descriptions, hence two creations.
    EXPECT_EQ(callsNamed(device->log, "createGraphicsPipelineState"), 2);

    VertexLayoutCache& layouts = *device->getVertexLayoutCache();
    EXPECT_EQ(
        layouts.getOrCreateVertexLayout(layoutWithStride(64)), layouts.getOrCreateVertexLayout(layoutWithStride(64)));
    // Stride 32 is new and 64 is already stored. The order in which the two arguments are
    // evaluated does not matter to the result or to the count below.
    EXPECT_NE(
        layouts.getOrCreateVertexLayout(layoutWithStride(32)), layouts.getOrCreateVertexLayout(layoutWithStride(64)));
    EXPECT_EQ(callsNamed(device->log, "createVertexLayout"), 2);

    ShaderSignatureCache& signatures = *device->getShaderSignatureCache();
    EXPECT_EQ(signatures.getOrCreateShaderSignature(signatureWithConstants(0)),
        signatures.getOrCreateShaderSignature(signatureWithConstants(0)));
    EXPECT_EQ(signatures.size(), 1u);
    EXPECT_EQ(callsNamed(device->log, "build"), 1);
}

// Compute pipelines are found by the signature and stage objects they name. An empty stage makes a
// different description with an entry of its own, which gives two entries here, and the graphics
// count stays at 0 because the two kinds are counted apart.
TEST_F(DeviceObjectCacheTest, ComputeDescriptionsWithTheSameObjectsShareOnePipeline)
{
    auto signature = Core::makeSharedObject<Testing::FakeSignature>();
    auto stage = Core::makeSharedObject<Testing::FakeStage>();
    PipelineStateCache& pipelines = *device->getPipelineStateCache();
    auto first = pipelines.getOrCreateComputePipelineState({signature, stage});
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isComputePipelineState());
    EXPECT_EQ(pipelines.getOrCreateComputePipelineState({signature, stage}), first);
    EXPECT_NE(pipelines.getOrCreateComputePipelineState({signature, {}}), first);
    EXPECT_EQ(pipelines.computePipelineCount(), 2u);
    EXPECT_EQ(pipelines.graphicsPipelineCount(), 0u);
}

TEST_F(DeviceObjectCacheTest, AFailedBuildIsKeptAndNotRetried)
{
    device->refusePipelines = true;
    PipelineStateCache& pipelines = *device->getPipelineStateCache();
    EXPECT_FALSE(pipelines.getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::None)));
    // The device would build again from here on, so the second empty answer can only come from the
    // stored failure. The single log entry and the count of 1 confirm it.
    device->refusePipelines = false;
    EXPECT_FALSE(pipelines.getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::None)));
    EXPECT_EQ(callsNamed(device->log, "createGraphicsPipelineState"), 1);
    EXPECT_EQ(pipelines.graphicsPipelineCount(), 1u);
}

TEST_F(DeviceObjectCacheTest, ACacheWhoseDeviceDiedAnswersEmptyAndStoresNothing)
{
    auto pipelines = device->getPipelineStateCache();
    auto layouts = device->getVertexLayoutCache();
    auto shaders = device->getShaderCache();
    // Stored while the device still exists, so that the later request for the same description is
    // a hit.
    auto kept = pipelines->getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::Back));
    // Gives up the fixture's reference. The caches live on through the local pointers, but they do
    // not keep the device alive.
    device.reset();

    // A miss needs the device. Unlike a build that the device refused, this empty answer leaves no
    // entry, so the count stays at 1.
    EXPECT_FALSE(pipelines->getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::Front)));
    EXPECT_EQ(pipelines->graphicsPipelineCount(), 1u);
    // A hit needs no device: the entry made before the reset is still handed out.
    EXPECT_EQ(pipelines->getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::Back)), kept);
    EXPECT_FALSE(layouts->getOrCreateVertexLayout(layoutWithStride(64)));
    EXPECT_EQ(layouts->size(), 0u);
    static const ShaderModule module{4, nullptr};
    static const ShaderEntryPoint entryPoint{&module, nullptr, "main", ShaderStage::Vertex, {}, {}};
    EXPECT_FALSE(shaders->getOrCreateStageForEntryPoint(&entryPoint));
    EXPECT_EQ(shaders->shaderCount(), 0u);
    EXPECT_EQ(shaders->stageCount(), 0u);
}

// Two records laid out as the shader tables lay them: entry point, then its module.
const std::uint32_t spirV[] = {spirVMagicNumber, 0x00010000u};
// The size is in bytes: two 32-bit words make 8, the number expected in the "createSpirVShader 8"
// entries below.
const ShaderModule sharedModule{sizeof(spirV), spirV};
const ShaderEntryPoint vertexEntry{&sharedModule, nullptr, "Test::vertex", ShaderStage::Vertex, {}, {}};
const ShaderEntryPoint fragmentEntry{&sharedModule, nullptr, "Test::fragment", ShaderStage::Fragment, {}, {}};
// Same content as sharedModule, another record.
const ShaderModule twinModule{sizeof(spirV), spirV};

// Shaders are found by the address of the module record, not by its content, so twinModule gets a
// second shader although its bytes equal those of sharedModule. Traced through the log: the vertex
// entry makes a shader and a stage, the fragment entry reuses the shader and makes only a stage,
// and the twin makes the second shader. The remaining requests are hits and log nothing.
TEST_F(DeviceObjectCacheTest, EntryPointsOfOneModuleShareItsShaderButNotTheirStages)
{
    ShaderCache& shaders = *device->getShaderCache();
    auto vertex = shaders.getOrCreateStageForEntryPoint(&vertexEntry);
    auto fragment = shaders.getOrCreateStageForEntryPoint(&fragmentEntry);
    ASSERT_TRUE(vertex && fragment);
    EXPECT_NE(vertex, fragment);
    EXPECT_EQ(shaders.getOrCreateStageForEntryPoint(&vertexEntry), vertex);
    EXPECT_EQ(shaders.getOrCreateShaderForModule(&twinModule), shaders.getOrCreateShaderForModule(&twinModule));
    EXPECT_NE(shaders.getOrCreateShaderForModule(&twinModule), shaders.getOrCreateShaderForModule(&sharedModule));
    EXPECT_THAT(device->log, ElementsAre("createSpirVShader 8", "createStageForEntryPoint Test::vertex",
                                 "createStageForEntryPoint Test::fragment", "createSpirVShader 8"));
    EXPECT_FALSE(shaders.getOrCreateStageForEntryPoint(nullptr));
    EXPECT_FALSE(shaders.getOrCreateShaderForModule(nullptr));
}

// A stage is made from its module's shader, so without the shader there is nothing to store. The
// second request therefore misses the stage again, goes back to the shader lookup and finds the
// stored failure there.
TEST_F(DeviceObjectCacheTest, AStageWithoutShaderIsNotStored)
{
    device->refuseShaders = true;
    ShaderCache& shaders = *device->getShaderCache();
    EXPECT_FALSE(shaders.getOrCreateStageForEntryPoint(&vertexEntry));
    EXPECT_FALSE(shaders.getOrCreateStageForEntryPoint(&vertexEntry));
    EXPECT_EQ(shaders.stageCount(), 0u);
    // The failed shader is stored, so the device is asked once.
    EXPECT_EQ(shaders.shaderCount(), 1u);
    EXPECT_EQ(callsNamed(device->log, "createSpirVShader"), 1);
}

TEST_F(DeviceObjectCacheTest, EveryEntryIsFoundAgainAfterTheDictionaryGrows)
{
    VertexLayoutCache& layouts = *device->getVertexLayoutCache();
    // Holding a reference to each layout keeps its address from being reused, so equal pointers in
    // the second loop really mean the same object.
    std::vector<Core::SharedPointer<VertexLayout>> made;
    for (std::uint32_t stride = 1; stride <= 100; ++stride)
        made.push_back(layouts.getOrCreateVertexLayout(layoutWithStride(stride)));
    for (std::uint32_t stride = 1; stride <= 100; ++stride)
        EXPECT_EQ(layouts.getOrCreateVertexLayout(layoutWithStride(stride)), made[stride - 1]);
    EXPECT_EQ(layouts.size(), 100u);
    // One creation for each of the 100 strides means that the second loop was served entirely from
    // the cache.
    EXPECT_EQ(callsNamed(device->log, "createVertexLayout"), 100);
}

// While the device builds, another thread can still read the cache.
class BlockingLookupDevice : public CachingDevice {
    KORVEL_CLASS(BlockingLookupDevice, CachingDevice)

public:
    Pointer<PipelineState> createGraphicsPipelineState(const PipelineStateDescription& description) override
    {
        // Only this cull mode starts a lookup, and it does so in the middle of a build. The lookup
        // asks for the None pipeline from another thread, which can only get through if the cache
        // does not hold its lock while the device builds. A build for None skips this branch, so
        // the lookup cannot start another one.
        if (description.cullMode == CullMode::FrontAndBack) {
            auto lookup = std::async(std::launch::async, [this] {
                return getPipelineStateCache()->getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::None));
            });
            lookupFinished = lookup.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            if (lookupFinished)
                lookupResult = lookup.get();
        }
        return CachingDevice::createGraphicsPipelineState(description);
    }
    bool lookupFinished = false;
    Pointer<PipelineState> lookupResult;
};

TEST(DeviceObjectCacheLockTest, TheDeviceBuildsWithoutTheCacheLock)
{
    auto device = Core::makeSharedObject<BlockingLookupDevice>();
    // Stored beforehand, so the lookup made during the second build is a hit and must answer this
    // very object.
    auto stored =
        device->getPipelineStateCache()->getOrCreateGraphicsPipelineState(pipelineWithCullMode(CullMode::None));
    ASSERT_TRUE(device->getPipelineStateCache()->getOrCreateGraphicsPipelineState(
        pipelineWithCullMode(CullMode::FrontAndBack)));
    ASSERT_TRUE(device->lookupFinished);
    EXPECT_EQ(device->lookupResult, stored);
}

// Builds signatures without touching the (single-threaded) log.
class CountingSignatureDevice : public CachingDevice {
    KORVEL_CLASS(CountingSignatureDevice, CachingDevice)

public:
    // Answers a new object each time, so two builds of the same description can be told apart by
    // their pointers.
    Pointer<ShaderSignature> createShaderSignature(const ShaderSignatureDescription&) override
    {
        ++builds;
        return Core::makeSharedObject<Testing::FakeSignature>();
    }
    // Atomic because threads that miss at the same time run createShaderSignature concurrently.
    std::atomic<int> builds{0};
};

TEST(DeviceObjectCacheLockTest, ConcurrentMissesLeaveOneEntryPerDescription)
{
    auto device = Core::makeSharedObject<CountingSignatureDevice>();
    auto cache = device->getShaderSignatureCache();
    // The threads only count empty answers. The check itself runs on the test's thread after the
    // join.
    std::atomic<int> emptyAnswers{0};
    std::vector<std::thread> threads;
    // Eight threads ask 50 times for each of eight sizes, 0, 4 and so on up to 28. That is 3200
    // requests for eight distinct descriptions.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int round = 0; round < 50; ++round)
                for (std::uint64_t size = 0; size < 8; ++size)
                    if (!cache->getOrCreateShaderSignature(signatureWithConstants(size * 4)))
                        ++emptyAnswers;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(emptyAnswers, 0);
    EXPECT_EQ(cache->size(), 8u);
    // A lower bound, not an exact count: threads that miss the same description together may each
    // build it, but only one result becomes the entry.
    EXPECT_GE(device->builds, 8);
    // Once filled, every answer is the stored one.
    for (std::uint64_t size = 0; size < 8; ++size)
        EXPECT_EQ(cache->getOrCreateShaderSignature(signatureWithConstants(size * 4)),
            cache->getOrCreateShaderSignature(signatureWithConstants(size * 4)));
}

TEST(SoftGlyphAtlasCacheTest, AnswersTheFaceItIsGiven)
{
    auto cache = SoftGlyphAtlasCache::create();
    auto face = Core::makeSharedObject<Raster::FontFace>();
    auto answer = cache->getOrCreateFontFace(face);
    EXPECT_EQ(answer, face);
    // The two references are face and answer. A cache that kept the face would make it three.
    EXPECT_EQ(face.strongCount(), 2);
    EXPECT_FALSE(cache->getOrCreateFontFace({}));
}

} // namespace
} // namespace Korvel::Graphics::Driver
