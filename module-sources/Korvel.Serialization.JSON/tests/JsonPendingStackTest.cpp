#include "Korvel.Serialization.JSON/Reader/JsonPendingStack.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Korvel::Serialization::JSON::JsonPendingStack;

// Emptied, a stack keeps storage up to the bound for its next pushes and frees larger storage.
TEST(JsonPendingStack, EmptyKeepsStorageUpToTheBound)
{
    JsonPendingStack<std::uint64_t> stack;
    for (std::uint64_t i = 0; i < 100; ++i) {
        stack.push(i);
    }
    EXPECT_EQ(stack.last(), 99u);
    // 100 elements take a capacity of 128: 1 KiB.
    const std::uint64_t* storage = stack.data();
    stack.empty(1024);
    EXPECT_EQ(stack.size(), 0u);
    EXPECT_EQ(stack.data(), storage);
    stack.push(std::uint64_t{7});
    EXPECT_EQ(stack.data(), storage);
    EXPECT_EQ(stack.last(), 7u);
    stack.empty(1023);
    EXPECT_EQ(stack.data(), nullptr);
    stack.push(std::uint64_t{8});
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.last(), 8u);
}

} // namespace
