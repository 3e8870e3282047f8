// Raising errors. The message bytes must outlive the raise (constant texts do).
#pragma once

#include <cstdint>

namespace Korvel::Core {

class Exception;

[[noreturn]] void signalException(const Exception& exception);

[[noreturn]] void raiseError(const char* message, std::uint64_t length);
[[noreturn]] void raiseAssertionFailure(const char* message, std::uint64_t length);

template <std::uint64_t N>
[[noreturn]] void raiseError(const char (&message)[N])
{
    raiseError(message, N - 1);
}

template <std::uint64_t N>
[[noreturn]] void raiseAssertionFailure(const char (&message)[N])
{
    raiseAssertionFailure(message, N - 1);
}

// These carry no message.
[[noreturn]] void raiseIndexOutOfBounds();
[[noreturn]] void raiseUnsupportedFeature();
[[noreturn]] void raiseUnreachableCase();
[[noreturn]] void raiseBadVariantAccess();

} // namespace Korvel::Core
