// Assertions. A located assertion's message is "Assertion ", the condition's source text,
// " FAILED in " and its source location "path:line:column" (the path written as module
// folder, collection folder and file name without extension, joined by backslashes). Checks
// without a location of their own fail with generatedCheckFailureMessage.
#pragma once

#include "Korvel.Core/Raise.hpp"

// location: a string literal such as "Korvel.Core\\Basl-Nofreestanding-Collections\\Vector:52:17".
#define KORVEL_ASSERT_AT(condition, location)                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Korvel::Core::raiseAssertionFailure("Assertion " #condition " FAILED in " location); \
    } while (false)

#define KORVEL_CHECK(condition)                           \
    do {                                                  \
        if (!(condition))                                 \
            ::Korvel::Core::raiseGeneratedCheckFailure(); \
    } while (false)

namespace Korvel::Core {

inline constexpr char generatedCheckFailureMessage[] = "Assertion  FAILED in generated:0:0";

[[noreturn]] inline void raiseGeneratedCheckFailure()
{
    raiseAssertionFailure(generatedCheckFailureMessage);
}

} // namespace Korvel::Core
