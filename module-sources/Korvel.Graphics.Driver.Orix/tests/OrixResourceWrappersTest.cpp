// The wrappers of the Orix objects over the recording driver: each owns one reference and
// turns its operations into C calls.
#include "RecordingDeviceFixture.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>

#include <optional>

namespace Korvel::Graphics::Driver::Orix {
namespace {

using namespace RecordingOrix;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using OrixResourceWrappersTest = RecordingDeviceTest;

TEST_F(OrixResourceWrappersTest, ConstantsAreCountedInWholeWordsRoundedUp)
{
    const auto builder = device->createShaderSignatureBuilder();
    // Four bytes make one word and a started word counts whole: 10 bytes are two words and 2 bytes
    // over, so three calls, and 0 bytes make none.
    for (const auto& [bytes, words] : {std::pair<std::uint64_t, std::size_t>{0, 0}, {3, 1}, {4, 1}, {10, 3}}) {
        driver().calls.clear();
        builder->addBindingConstant(bytes);
        EXPECT_EQ(countOf("orixAddShaderSignatureBindingConstant"), words) << bytes << " bytes";
    }
    // A driver that takes no more ends the run.
    driver().calls.clear();
    // The size below is 2^38 words, so a run that went on after a refused word would practically
    // not end; a count of 1 shows that the first error stops it.
    answer("orixAddShaderSignatureBindingConstant", orix_error{ORIX_OUT_OF_BOUNDS});
    builder->addBindingConstant(std::uint64_t(1) << 40);
    EXPECT_EQ(countOf("orixAddShaderSignatureBindingConstant"), 1u);
}

TEST_F(OrixResourceWrappersTest, SignatureBuildersPassBanksAndElements)
{
    const auto builder = device->createShaderSignatureBuilder();
    const std::string self = lastMade("orixCreateShaderSignatureBuilder");
    builder->beginBindingBankDefault();
    builder->addBindingBankElementSingle(ShaderBindingType::Sampler);
    // A bank size of 2^32 does not fit 32 bits and makes no call; ElementsAre would otherwise find
    // a third entry below.
    builder->beginBindingBank(std::uint64_t(1) << 32);
    EXPECT_THAT(callTexts({"orixBeginShaderSignatureBindingBank", "orixAddShaderSignatureBindingBankElement"}),
        ElementsAre("orixBeginShaderSignatureBindingBank(" + self + ", 1024)",
            "orixAddShaderSignatureBindingBankElement(" + self + ", 6, 1)"));
    const auto signature = builder->build();
    ASSERT_TRUE(signature);
    EXPECT_TRUE(signature->createShaderResourceBinding(2));
    EXPECT_THAT(callsOf("orixCreateShaderResourceBinding")[0].text, ::testing::EndsWith(", 2)"));
    // A null handle from the driver comes back as an empty pointer, not as a wrapper around
    // nothing.
    answer("orixCreateShaderResourceBinding", static_cast<orix_shader_resource_binding>(nullptr));
    EXPECT_FALSE(signature->createShaderResourceBinding(0));
}

TEST_F(OrixResourceWrappersTest, TheFullViewIsMadeOnceFromTheDescription)
{
    // Seven mip levels are the full chain of a 64 texel side: 64, 32, 16, 8, 4, 2, 1.
    TextureDescription description{TextureType::TwoDimensional, 64, 32, 1, 1, 7, 28, 0x41, 1};
    description.swizzle = {3, 4, 5, 6};
    const auto flat = device->createTexture(description);
    // Both returned pointers are alive while they are compared, so equal addresses mean one shared
    // view and not a freed address used again.
    EXPECT_EQ(flat->getOrCreateFullView().get(), flat->getOrCreateFullView().get());
    ASSERT_EQ(countOf("orixCreateTextureView"), 1u);
    const auto view = valueOf<orix_texture_view_description>(callsOf("orixCreateTextureView")[0].pointees[1]);
    EXPECT_EQ(view.type, 3u);
    EXPECT_EQ(view.format, 28u);
    EXPECT_EQ(view.swizzle_a, 6u);
    EXPECT_EQ(view.aspect, 1u);
    EXPECT_EQ(view.mip_level_count, 7u);
    EXPECT_EQ(view.layer_count, 0u) << "one layer is passed as 0";

    // Six layers are passed as they are, unlike the single layer above; here the description is
    // read from the texture and not from a recorded call.
    description.type = TextureType::Cube;
    description.layers = 6;
    EXPECT_EQ(device->createTexture(description)->getFullViewDescription().layerCount, 6u);
}

TEST_F(OrixResourceWrappersTest, VertexBuffersAreBoundAsHandlesWithEmptyOnesAsNull)
{
    const auto layout = device->createVertexLayout();
    // The locations run 0, 2, 1, so finding 2 at index 1 further down shows that the attributes
    // keep the given order and are not sorted.
    const VertexAttributeDescription attributes[] = {{0, 0, 16, 0, 0}, {0, 2, 16, 8, 0}, {0, 1, 2, 16, 0}};
    const std::uint32_t strides[] = {32};
    layout->addVertexAttributeBindings(strides, attributes);
    const Call added = callsOf("orixAddVertexAttributeBindings")[0];
    EXPECT_THAT(added.text, ::testing::EndsWith(", 1, ptr, 3, ptr)"));
    // pointees is indexed by argument position from 0: after the first argument come 1, ptr, 3 and
    // ptr, which puts the attributes at 4.
    EXPECT_EQ((valueOf<std::array<VertexAttributeDescription, 3>>(added.pointees[4])[1].location), 2u);

    const auto binding = device->createVertexBinding(layout);
    EXPECT_EQ(binding->getVertexLayout().get(), layout.get());
    const auto buffer = device->createBuffer({64, HeapType::Upload}, nullptr);
    const orix_buffer bufferHandle = valueOf<orix_buffer>(callsOf("orixCreateBuffer")[0].result);
    // The balance of references checked below covers the bind alone, so what the creation calls
    // logged must go first.
    driver().calls.clear();
    // The empty pointer still takes a slot: the driver gets a count of 2 and a null second handle.
    binding->bindVertexBuffers({buffer, {}});
    const Call bound = callsOf("orixBindVertexBuffers")[0];
    EXPECT_THAT(bound.text, ::testing::EndsWith(", 2, ptr)"));
    EXPECT_EQ(
        (valueOf<std::array<orix_buffer, 2>>(bound.pointees[2])), (std::array<orix_buffer, 2>{bufferHandle, nullptr}));
    EXPECT_EQ(countOf("orixAddBufferReference"), countOf("orixReleaseBuffer")) << "references held for the call only";

    driver().calls.clear();
    // Three buffers with two offsets break the rule of one offset for each buffer; the check runs
    // before any driver call, as the empty log shows.
    EXPECT_THROW(binding->bindVertexBuffersWithOffsets({buffer, buffer, buffer}, {0, 16}), Core::AssertionFailure);
    EXPECT_THAT(callTexts(), IsEmpty());
    // Offsets reach the driver as 32-bit values, where 2^32 would be cut to 0 and bind the
    // buffer's start, so the bind is dropped instead.
    binding->bindVertexBuffersWithOffsets({buffer}, {std::uint64_t(1) << 32});
    EXPECT_THAT(callTexts({"orixBindVertexBuffersWithOffsets"}), IsEmpty());
    binding->bindVertexBuffersWithOffsets({buffer, buffer}, {0, 48});
    EXPECT_EQ(
        (valueOf<std::array<std::uint32_t, 2>>(callsOf("orixBindVertexBuffersWithOffsets")[0].pointees[3])[1]), 48u);
}

TEST_F(OrixResourceWrappersTest, AssertionFailureNamesTheCondition)
{
    const auto binding = device->createVertexBinding(device->createVertexLayout());
    try {
        binding->bindVertexBuffersWithOffsets({}, {0});
        FAIL() << "no assertion failure";
    } catch (const Core::AssertionFailure& failure) {
        EXPECT_THAT(
            failure.messageView(), ::testing::StartsWith("Assertion theVertexBuffers size = offsets size FAILED in "));
    }
}

TEST_F(OrixResourceWrappersTest, BackBuffersAreNewWrappersAndTheSwapChainIsReleasedOnce)
{
    // The optional lets the test destroy its pointer to the swap chain early, so that the releases
    // can still be counted afterwards.
    std::optional<Core::SharedPointer<SwapChain>> swapChain =
        device->createSwapChain({}, device->getDefaultCommandQueue());
    const auto first = (*swapChain)->getCurrentBackBuffer();
    const auto second = (*swapChain)->getCurrentBackBuffer();
    EXPECT_NE(first.get(), second.get());
    answer("orixGetCurrentBackBuffer", static_cast<orix_framebuffer>(nullptr));
    EXPECT_FALSE((*swapChain)->getCurrentBackBuffer());

    (*swapChain)->releaseNativeSwapChain();
    EXPECT_EQ(countOf("orixReleaseSwapChain"), 2u) << "the creation's own and the wrapper's";
    // Dropping the wrapper after releaseNativeSwapChain must not release the handle a second time,
    // so the count stays at 2.
    swapChain.reset();
    EXPECT_EQ(countOf("orixReleaseSwapChain"), 2u);
}

TEST_F(OrixResourceWrappersTest, BindingsSkipEmptyResourcesAndOutOfRangeRanges)
{
    const auto signature = device->createShaderSignatureBuilder()->build();
    const auto binding = signature->createShaderResourceBinding(1);
    const auto buffer = device->createBuffer({256, HeapType::Upload}, nullptr);
    const std::string bufferHandle = lastMade("orixCreateBuffer");
    driver().calls.clear();
    binding->bindUniformBuffer(0, {});
    binding->bindSampledTextureView(0, {});
    binding->bindSampler(0, {});
    // The offset of 2^32 is one past what 32 bits hold, so the range is dropped although the
    // buffer itself is not empty.
    binding->bindUniformBufferRange(0, buffer, std::uint64_t(1) << 32, 16);
    EXPECT_THAT(callTexts(), IsEmpty());
    binding->bindUniformBufferRange(3, buffer, 64, 16);
    EXPECT_THAT(
        callTexts({"orixBindUniformBufferRange"}).at(0), ::testing::EndsWith(", 3, " + bufferHandle + ", 64, 16)"));
}

TEST_F(OrixResourceWrappersTest, BufferTransfersBeyondThirtyTwoBitsAreNotPassedOn)
{
    const auto buffer = device->createBuffer({256, HeapType::Upload, 0, 0, 0, 4}, nullptr);
    EXPECT_EQ(buffer->getSize(), 256u);
    EXPECT_EQ(buffer->getStride(), 4u);
    driver().calls.clear();
    std::uint8_t bytes[16] = {};
    buffer->uploadBufferData(16, 16, bytes);
    // One transfer has its offset out of range and the next its size; both are dropped, which
    // leaves the first upload as the one recorded and no read at all.
    buffer->uploadBufferData(std::uint64_t(1) << 32, 16, bytes);
    buffer->readBufferData(0, std::uint64_t(1) << 33, bytes);
    EXPECT_EQ(countOf("orixUploadBufferData"), 1u);
    EXPECT_THAT(callTexts({"orixUploadBufferData"})[0], ::testing::EndsWith(", 16, 16, ptr)"));
    EXPECT_EQ(countOf("orixReadBufferData"), 0u);
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
