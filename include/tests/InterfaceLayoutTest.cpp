// The C and C++ views of the interface agree on every layout, and the C++ interface
// classes declare their operations in dispatch order.
#include "InterfaceLayout.h"
#include "orix/orix_interface.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

TEST(OrixInterfaceLayout, CAndCppSeeTheSameLayout)
{
    std::vector<size_t> inCpp;
#define ORIX_COLLECT_LAYOUT_VALUE(value) inCpp.push_back(static_cast<size_t>(value));
    ORIX_INTERFACE_LAYOUT(ORIX_COLLECT_LAYOUT_VALUE)

    std::vector<size_t> inC(inCpp.size() + 1);
    ASSERT_EQ(orixInterfaceLayoutInC(inC.data(), inC.size()), inCpp.size());
    inC.pop_back();
    EXPECT_EQ(inC, inCpp);
}

} // namespace

namespace {

// The virtual-table index of a virtual operation: under the Itanium C++ ABI a pointer to a
// virtual member function holds 1 + the byte offset of its slot.
template <class Operation>
std::ptrdiff_t vtableIndexOf(Operation operation)
{
    static_assert(sizeof(Operation) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &operation, sizeof(words));
    return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// Slot k of an interface (k from 1) follows the two destructor entries of the table.
constexpr std::ptrdiff_t slot(std::ptrdiff_t k)
{
    return k + 1;
}

TEST(OrixInterfaceLayout, OperationsTakeTheSlotsOfTheirEntries)
{
    EXPECT_EQ(vtableIndexOf(&orix::platform::openDevice), slot(1));
    EXPECT_EQ(vtableIndexOf(&orix::platform::createOfflineShaderCompiler), slot(10));
    EXPECT_EQ(vtableIndexOf(&orix::device::getDefaultCommandQueue), slot(1));
    EXPECT_EQ(vtableIndexOf(&orix::device::createBuffer), slot(3));
    EXPECT_EQ(vtableIndexOf(&orix::device::finishExecution), slot(28));
    EXPECT_EQ(vtableIndexOf(&orix::vr_system::pollEvent), slot(15));
    EXPECT_EQ(vtableIndexOf(&orix::command_list::copyTextureToBuffer), slot(37));
    EXPECT_EQ(vtableIndexOf(&orix::texture::getOrCreateFullView), slot(10));
    EXPECT_EQ(vtableIndexOf(&orix::renderpass::setColorClearValue), slot(2));
    EXPECT_EQ(vtableIndexOf(&orix::state_tracker::setBlendState), slot(13));
    EXPECT_EQ(vtableIndexOf(&orix::state_tracker::copyTextureToBuffer), slot(59));
    EXPECT_EQ(vtableIndexOf(&orix::immediate_renderer::setViewport), slot(14));
    EXPECT_EQ(vtableIndexOf(&orix::immediate_renderer::endMesh), slot(66));
}

} // namespace
