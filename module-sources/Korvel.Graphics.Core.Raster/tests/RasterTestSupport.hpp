// Small helpers shared by the image tests.
#pragma once

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The message of the assertion failure that body raises; empty when it raises none.
inline std::string assertionMessageOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const Korvel::Core::AssertionFailure& failure) {
        return std::string(failure.messageView());
    }
    return {};
}
