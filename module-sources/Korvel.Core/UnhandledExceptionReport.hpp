// What happens to an error that nothing catches: a fixed report on standard error, then an
// abort without clean-ups (no handler was found, so nothing has been unwound).
#pragma once

#include <exception>

namespace Korvel::Core {

class Stream;

// "\r\n", "Unhandled native exception:", "\r\n", the message, "\r\n",
// "Aborting the program execution.", "\r\n", each written on its own.
void writeUnhandledExceptionReport(Stream& stream, std::exception_ptr exception);

// Makes std::terminate write the report to standard error and abort.
void installUnhandledExceptionHandler();

} // namespace Korvel::Core
