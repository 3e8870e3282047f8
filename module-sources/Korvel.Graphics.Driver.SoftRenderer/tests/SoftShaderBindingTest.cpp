// Shaders, signatures, resource bindings, pipeline states and vertex bindings.
#include "Korvel.Graphics.Driver.SoftRenderer/SoftBuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftPipelineState.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderSignature.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftVertexBinding.hpp"

#include "Korvel.Graphics.Driver.Interface/Shader.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

// Runs the action and answers the message of the Core::AssertionFailure it throws; other
// exceptions pass through and fail the test. An action that throws nothing gives a fixed text that
// matches no expected message, so a missing assertion cannot go unnoticed.
template <class Action>
std::string assertionText(Action action)
{
    try {
        action();
    } catch (const Core::AssertionFailure& failure) {
        return failure.message();
    }
    return "no assertion failure";
}

// Has the signature of a native shader function. The tests only store and compare its address, so
// the empty body does not matter.
void nothing(void* const* const*, void*)
{
}

class SoftShaderBindingTest : public testing::Test {
protected:
    // Sets the size alone and leaves the other fields at their defaults. No initial contents are
    // given, so the tests look at addresses and reference counts, not at bytes.
    Core::SharedPointer<Buffer> buffer(std::uint64_t size)
    {
        BufferDescription description;
        description.size = size;
        return device->createBuffer(description, nullptr);
    }

    Core::SharedPointer<SoftRenderingDevice> device = Core::makeSharedObject<SoftRenderingDevice>();
};

TEST_F(SoftShaderBindingTest, BuilderAddsElementsToTheLastBankOnly)
{
    Core::SharedPointer<ShaderSignatureBuilder> builder = device->createShaderSignatureBuilder();
    builder->addBindingBankElement(ShaderBindingType::Sampler, 3); // no bank yet: nothing
    builder->beginBindingBank(16);
    // The count is unrolled into one entry per element, so 2 gives two UniformBuffer entries in
    // the bank. The 16 passed to beginBindingBank does not show up in maxBindings, which stays 0.
    builder->addBindingBankElement(ShaderBindingType::UniformBuffer, 2);
    builder->addBindingConstant(16);
    builder->addBindingConstant(8);
    const ShaderSignatureDescription& description = static_cast<SoftShaderSignatureBuilder&>(*builder).description;
    ASSERT_EQ(description.banks.size(), 1u);
    EXPECT_EQ(description.banks.at(0).maxBindings, 0u);
    EXPECT_THAT(description.banks.at(0).elementTypes,
        testing::ElementsAre(ShaderBindingType::UniformBuffer, ShaderBindingType::UniformBuffer));
    // Push constants add up across calls, 16 + 8 = 24, and belong to the whole signature rather
    // than to the open bank.
    EXPECT_EQ(description.pushConstantsSize, 24u);
}

TEST_F(SoftShaderBindingTest, ResourceBindingsResolveBuffersToAddresses)
{
    ShaderSignatureDescription description;
    ShaderSignatureBankDescription bank;
    bank.elementTypes = {
        ShaderBindingType::UniformBuffer, ShaderBindingType::UniformBuffer, ShaderBindingType::StorageBuffer};
    description.addBank(bank);
    Core::SharedPointer<ShaderSignature> signature = device->createShaderSignature(description);
    // The argument is the index of a bank in the signature. The binding gets one address per
    // element of that bank, three here, and each stays null until a buffer is bound.
    Core::SharedPointer<ShaderResourceBinding> binding = signature->createShaderResourceBinding(0);
    auto& soft = static_cast<SoftShaderResourceBinding&>(*binding);
    EXPECT_THAT(soft.addresses, testing::ElementsAre(nullptr, nullptr, nullptr));
    EXPECT_EQ(soft.signature.get(), signature.get());

    Core::SharedPointer<Buffer> data = buffer(512);
    // Element 2, then offset 256 and size 64: the stored address is the start of the buffer's
    // storage plus the offset. Elements can be bound in any order.
    binding->bindUniformBufferRange(2, data, 256, 64);
    binding->bindUniformBuffer(0, data);
    binding->bindUniformBuffer(3, data); // past the bank: ignored
    auto* storage = static_cast<SoftBuffer&>(*data).data();
    EXPECT_EQ(soft.addresses.at(2), storage + 256);
    EXPECT_EQ(soft.addresses.at(0), storage);
    // One reference is data itself, and elements 0 and 2 hold one each. The bare addresses would
    // dangle if the binding did not keep its buffers alive. The ignored call for element 3 must
    // not add a fourth.
    EXPECT_EQ(data.strongCount(), 3);

    // An empty buffer unbinds the element: the address goes back to null and the reference is
    // given up, which brings the count from 3 to 2.
    binding->bindUniformBuffer(0, {});
    EXPECT_EQ(soft.addresses.at(0), nullptr);
    EXPECT_EQ(data.strongCount(), 2);

    // There is one bank, so index 1 is the first invalid one. Unlike an element past the bank,
    // which is ignored, a bad bank index is an assertion failure. The whole message is compared,
    // location included, so a change to its wording breaks this test.
    EXPECT_EQ(assertionText([&] { signature->createShaderResourceBinding(1); }),
        "Assertion elementIndex < description banks size FAILED in "
        "Korvel.Graphics.Driver.SoftRenderer\\SoftRenderer\\SoftShaderSignature:15:22");
}

TEST_F(SoftShaderBindingTest, ShadersMakeStagesOnlyForTheirOwnModule)
{
    ShaderModule module;
    ShaderModule otherModule;
    ShaderEntryPoint entry;
    entry.module = &module;
    entry.nativeFunction = &nothing;
    // A copy that differs in its module pointer alone, so the shader's refusal can only come from
    // that pointer. The device's own createShaderStageForEntryPoint, used last, is not tied to one
    // module and accepts it.
    ShaderEntryPoint foreign = entry;
    foreign.module = &otherModule;
    Core::SharedPointer<Shader> shader = device->createShaderForModule(module);
    EXPECT_TRUE(shader->createStageForEntryPoint(entry));
    EXPECT_FALSE(shader->createStageForEntryPoint(foreign));
    EXPECT_TRUE(device->createShaderStageForEntryPoint(foreign));
}

TEST_F(SoftShaderBindingTest, PipelineStatesPickTheNativeFunctionsOfTheirStages)
{
    ShaderEntryPoint entry;
    entry.nativeFunction = &nothing;
    PipelineStateDescription description = PipelineStateDescription::withDefaults();
    description.vertexStage = device->createShaderStageForEntryPoint(entry);
    Core::SharedPointer<PipelineState> state = device->createGraphicsPipelineState(description);
    const auto& soft = static_cast<SoftPipelineState&>(*state);
    // The pipeline state takes the native function out of the stage when it is created. A stage
    // that was not given, like the fragment stage here, leaves a null function and does not stop
    // the pipeline from being made.
    EXPECT_EQ(soft.vertexFunction, &nothing);
    EXPECT_EQ(soft.fragmentFunction, nullptr);
    EXPECT_TRUE(state->isGraphicsPipelineState());
    EXPECT_FALSE(state->isComputePipelineState());
}

TEST_F(SoftShaderBindingTest, VertexBindingsResolveAddressesAndCheckTheirCounts)
{
    EXPECT_FALSE(device->createVertexBinding({}));
    Core::SharedPointer<VertexLayout> layout = device->createVertexLayout();
    // One stride makes one buffer slot, which fixes the number of buffers that each bind call
    // below must pass. No attributes are needed for this.
    const std::uint32_t strides[] = {16};
    layout->addVertexAttributeBindings(strides, {});
    Core::SharedPointer<VertexBinding> binding = device->createVertexBinding(layout);
    auto& soft = static_cast<SoftVertexBinding&>(*binding);
    EXPECT_EQ(binding->getVertexLayout(), layout);

    Core::SharedPointer<Buffer> data = buffer(64);
    binding->bindVertexBuffersWithOffsets({data}, {32});
    EXPECT_EQ(soft.bufferAddresses.at(0), static_cast<SoftBuffer&>(*data).data() + 32);
    // A list with one empty pointer, not an empty list: the count is still right, so the call
    // succeeds and clears the slot.
    binding->bindVertexBuffers({Core::SharedPointer<Buffer>()});
    EXPECT_EQ(soft.bufferAddresses.at(0), nullptr);

    const char* located = "Korvel.Graphics.Driver.SoftRenderer\\SoftRenderer\\SoftVertexBinding";
    EXPECT_EQ(assertionText([&] {
        binding->bindVertexBuffers({data, data});
    }),
        std::string("Assertion theVertexBuffers size = buffers size FAILED in ") + located + ":30:22");
    EXPECT_EQ(assertionText([&] {
        // Two offsets match the two buffers, so only the number of buffers is wrong. The call
        // after this one passes one buffer with two offsets, which reaches the second check.
        binding->bindVertexBuffersWithOffsets({data, data}, {0, 0});
    }),
        std::string("Assertion theVertexBuffers size = buffers size FAILED in ") + located + ":40:22");
    EXPECT_EQ(assertionText([&] {
        binding->bindVertexBuffersWithOffsets({data}, {0, 0});
    }),
        std::string("Assertion offsets size = buffers size FAILED in ") + located + ":41:22");
    // The slot was cleared before the three failing calls, so an address here would mean that a
    // call bound its first buffer before checking the counts.
    EXPECT_EQ(soft.bufferAddresses.at(0), nullptr); // nothing was bound by the failed calls
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer
