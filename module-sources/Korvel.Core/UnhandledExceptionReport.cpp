/*
 * Writes a last report for an exception that reached std::terminate, then aborts. Installation
 * makes reportAndAbort the terminate handler; it hands the current exception to the report writer,
 * which asks printMessage for the text between its fixed lines.
 */
#include "Korvel.Core/UnhandledExceptionReport.hpp"

#include "Korvel.Core/Exception.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"
#include "Korvel.Core/Stream.hpp"

#include <cstdlib>
#include <cstring>

namespace Korvel::Core {
namespace {

void printMessage(Stream& stream, std::exception_ptr exception)
{
    // Terminate can run with no exception in flight, and rethrowing a null pointer is undefined,
    // so the message is left out.
    if (!exception)
        return;
    try {
        std::rethrow_exception(exception);
    } catch (const Exception& error) {
        error.printOn(stream);
    } catch (const std::exception& error) {
        // A library error that reached the top: its own text is the best message there is.
        stream.writeAll(error.what(), std::strlen(error.what()));
    } catch (...) {
    }
}

[[noreturn]] void reportAndAbort()
{
    writeUnhandledExceptionReport(standardErrorStream(), std::current_exception());
    std::abort();
}

} // namespace

void writeUnhandledExceptionReport(Stream& stream, std::exception_ptr exception)
{
    stream.writeAll("\r\n");
    stream.writeAll("Unhandled native exception:");
    stream.writeAll("\r\n");
    printMessage(stream, exception);
    stream.writeAll("\r\n");
    stream.writeAll("Aborting the program execution.");
    stream.writeAll("\r\n");
}

void installUnhandledExceptionHandler()
{
    std::set_terminate(reportAndAbort);
}

} // namespace Korvel::Core
