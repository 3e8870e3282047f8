/*
 * Checks the descriptions of shader signatures and vertex layouts: how they are filled, compared
 * and hashed, and what reaches the object built from them. A signature is replayed into a builder
 * whose log fixes the order of calls, while a vertex layout is compared with the lists held by the
 * object the device returns. In both, each variation tried must change equality and hash alike.
 */
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayoutDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Korvel::Graphics::Driver {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

ShaderSignatureBankDescription bankOf(std::uint64_t maxBindings, std::initializer_list<std::uint8_t> types)
{
    ShaderSignatureBankDescription bank;
    bank.maxBindings = maxBindings;
    // Elements are added in the order given, which matters because {4, 6} and {6, 4} count as
    // different banks.
    for (std::uint8_t type : types)
        bank.addElement(ShaderBindingType(type));
    return bank;
}

TEST(ShaderSignatureDescriptionTest, AddBankDefaultsAnUnsetBindingCount)
{
    struct Case {
        std::uint64_t given;
        bool withDefault;
        std::uint64_t stored;
    };
    // A count of 0 means unset to addBank alone, which stores 1024 in its place and keeps a given
    // 5. addBankWithoutDefault stores the 0 unchanged.
    for (const Case& c : {Case{0, true, 1024}, Case{5, true, 5}, Case{0, false, 0}}) {
        ShaderSignatureDescription description;
        const ShaderSignatureBankDescription bank = bankOf(c.given, {4});
        if (c.withDefault)
            description.addBank(bank);
        else
            description.addBankWithoutDefault(bank);
        EXPECT_EQ(description.bankAt(0).maxBindings, c.stored);
        EXPECT_EQ(bank.maxBindings, c.given); // the caller's bank is not touched
    }
    EXPECT_THROW(ShaderSignatureDescription{}.bankAt(0), Core::AssertionFailure);
}

TEST(ShaderSignatureDescriptionTest, BuildWithReplaysBanksThenConstants)
{
    ShaderSignatureDescription description;
    // The count of 0 turns into 1024 when the bank is added. The two equal elements have to stay
    // two calls and not be merged into one with a count of 2.
    description.addBank(bankOf(0, {6, 6}));
    description.addBank(bankOf(3, {4, 0, 5}));

    Testing::CallLog log;
    Testing::FakeSignatureBuilder builder(&log);
    description.buildWith(builder);
    EXPECT_THAT(log,
        ElementsAre("bank 1024", "element 6,1", "element 6,1", "bank 3", "element 4,1", "element 0,1", "element 5,1"));

    log.clear();
    // The first replay logged no constant call because no size had been set. With one set, the
    // call has to come after all the banks, so it is the last entry.
    description.pushConstantsSize = 64;
    description.buildWith(builder);
    EXPECT_EQ(log.back(), "constant 64");
}

TEST(ShaderSignatureDescriptionTest, EqualityAndHashFollowBanksElementsAndConstants)
{
    ShaderSignatureDescription base;
    base.addBank(bankOf(8, {4, 6}));
    ShaderSignatureDescription copy = base;
    EXPECT_TRUE(base.equals(copy));
    EXPECT_EQ(base.hash(), copy.hash());

    // Each variant differs from base in one respect: an element type, the binding count, the
    // constants size or the order of the elements.
    ShaderSignatureDescription otherElement;
    otherElement.addBank(bankOf(8, {4, 5}));
    ShaderSignatureDescription otherCount;
    otherCount.addBank(bankOf(9, {4, 6}));
    ShaderSignatureDescription otherConstants = base;
    otherConstants.pushConstantsSize = 16;
    ShaderSignatureDescription swapped;
    swapped.addBank(bankOf(8, {6, 4}));
    for (const ShaderSignatureDescription* other : {&otherElement, &otherCount, &otherConstants, &swapped}) {
        EXPECT_FALSE(base.equals(*other));
        // Different values may share a hash in general, but these fixed inputs must not, which
        // shows that each part is mixed in.
        EXPECT_NE(base.hash(), other->hash());
    }
}

// The engine's generic vertex: position, normal, texcoord, tangent, colour in 64 bytes.
VertexLayoutDescription genericVertexLayout()
{
    VertexLayoutDescription layout;
    // The values are buffer, location, format, offset and divisor. Offsets 0, 12, 24, 32 and 48
    // leave room for 12, 12, 8, 16 and 16 bytes, which add up to the stride of 64.
    layout.addAttribute({0, 0, 6, 0, 0});
    layout.addAttribute({0, 3, 6, 12, 0});
    layout.addAttribute({0, 1, 16, 24, 0});
    layout.addAttribute({0, 4, 2, 32, 0});
    layout.addAttribute({0, 2, 2, 48, 0});
    layout.addStride(64);
    return layout;
}

TEST(VertexLayoutDescriptionTest, GenericVertexLayoutReachesTheDeviceUnchanged)
{
    auto device = Core::makeSharedObject<Testing::RecordingDevice>();
    const VertexLayoutDescription description = genericVertexLayout();
    // The unchecked cast holds only as long as the recording device creates its layouts as
    // FakeVertexLayout.
    auto layout =
        Core::staticPointerCast<Testing::FakeVertexLayout>(device->createVertexLayoutFromDescription(description));
    ASSERT_TRUE(layout);
    EXPECT_THAT(layout->strides, ElementsAre(64u));
    EXPECT_THAT(layout->attributes, ElementsAreArray(description.attributes));
    // Location 4 is found at index 3, so attributes stay in the order they were added and are not
    // sorted by location.
    EXPECT_EQ(layout->attributes[3], (VertexAttributeDescription{0, 4, 2, 32, 0}));
}

TEST(VertexLayoutDescriptionTest, EveryAttributeFieldAndStrideCounts)
{
    const VertexLayoutDescription base = genericVertexLayout();
    EXPECT_TRUE(base.equals(genericVertexLayout()));
    EXPECT_EQ(base.hash(), genericVertexLayout().hash());

    // Pointers to members let one loop raise each field in turn. A field added to the attribute
    // has to be listed here to be covered.
    std::uint32_t VertexAttributeDescription::*fields[] = {&VertexAttributeDescription::buffer,
        &VertexAttributeDescription::location, &VertexAttributeDescription::format, &VertexAttributeDescription::offset,
        &VertexAttributeDescription::divisor};
    for (auto field : fields) {
        VertexLayoutDescription changed = base;
        changed.attributes.at(2).*field += 1;
        EXPECT_FALSE(base.equals(changed));
        EXPECT_NE(base.hash(), changed.hash());
    }
    // One variant changes a stride's value and keeps the count, while the other keeps the first
    // stride and adds a second, so value and length are tested apart.
    VertexLayoutDescription otherStride = base;
    otherStride.strides.at(0) = 60;
    VertexLayoutDescription extraStride = base;
    extraStride.addStride(16);
    for (const VertexLayoutDescription* other : {&otherStride, &extraStride}) {
        EXPECT_FALSE(base.equals(*other));
        EXPECT_NE(base.hash(), other->hash());
    }
}

} // namespace
} // namespace Korvel::Graphics::Driver
