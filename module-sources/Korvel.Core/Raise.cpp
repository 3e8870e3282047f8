#include "Korvel.Core/Raise.hpp"

#include "Korvel.Core/Error.hpp"

namespace Korvel::Core {

void signalException(const Exception& exception)
{
    exception.raise();
    // Every raise throws; the compiler cannot see that through the virtual call.
    __builtin_unreachable();
}

void raiseError(const char* message, std::uint64_t length)
{
    throw Error(message, length);
}

void raiseAssertionFailure(const char* message, std::uint64_t length)
{
    throw AssertionFailure(message, length);
}

void raiseIndexOutOfBounds()
{
    throw IndexOutOfBounds();
}

void raiseUnsupportedFeature()
{
    throw UnsupportedFeature();
}

void raiseUnreachableCase()
{
    throw UnreachableCase();
}

void raiseBadVariantAccess()
{
    throw BadVariantAccess();
}

} // namespace Korvel::Core
