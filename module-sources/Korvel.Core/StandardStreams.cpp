/*
 * Keeps three file streams in static storage, and apart from them the two references through which
 * output and error text is routed. initializeStandardStreams builds the streams, registers their
 * closing and only then sets the references; until that point the getters fall back to the debug
 * output stream. Replacing or redirecting moves a reference only, so the file streams stay open
 * for their finalizers.
 */
#include "Korvel.Core/StandardStreams.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"
#include "Korvel.Core/DebugOutputStream.hpp"

#include <new>
#include <unistd.h>

namespace Korvel::Core {
namespace {

// Built in place by the initialiser and never destroyed, so late writers find a closed stream
// rather than freed memory.
struct StandardFileStreams {
    // Raw bytes have no constructor or destructor to run; the alignment is what makes placement
    // new into them valid.
    alignas(LockedBufferedFileStream) unsigned char output[sizeof(LockedBufferedFileStream)];
    alignas(LockedBufferedFileStream) unsigned char input[sizeof(LockedBufferedFileStream)];
    alignas(LockedBufferedFileStream) unsigned char error[sizeof(LockedBufferedFileStream)];
};

StandardFileStreams storage;
LockedBufferedFileStream* outputFile = nullptr;
LockedBufferedFileStream* inputFile = nullptr;
LockedBufferedFileStream* errorFile = nullptr;
Stream* outputReference = nullptr;
Stream* errorReference = nullptr;

LockedBufferedFileStream* makeOn(unsigned char* place, int handle, BufferingMode mode)
{
    auto* stream = ::new (place) LockedBufferedFileStream();
    stream->onHandle(handle, false, mode);
    return stream;
}

// Before the initialiser has run, diagnostic text still reaches descriptor 2.
Stream& designated(Stream* reference)
{
    return reference != nullptr ? *reference : debugOutputStream();
}

void finalizeOutput()
{
    // Closes the file stream itself, not what outputReference designates, so a replacement stream
    // is left to its owner.
    outputFile->close();
}
void finalizeInput()
{
    inputFile->close();
}
void finalizeError()
{
    errorFile->close();
    // Clean-ups that run later still get their diagnostics out, unbuffered, on descriptor 2.
    if (errorReference == errorFile)
        errorReference = &debugOutputStream();
}

} // namespace

Stream& standardOutputStream()
{
    return designated(outputReference);
}

Stream& standardErrorStream()
{
    return designated(errorReference);
}

Stream& standardInputStream()
{
    // Input has no replaceable reference; the pointer is null only before the initialiser has run.
    return inputFile != nullptr ? *static_cast<Stream*>(inputFile) : debugOutputStream();
}

Stream& replaceStandardOutputStream(Stream& stream)
{
    // Must be read before the store, since afterwards the getter would give the new stream.
    // Passing the result back to this function restores the earlier state.
    Stream& previous = standardOutputStream();
    outputReference = &stream;
    return previous;
}

Stream& replaceStandardErrorStream(Stream& stream)
{
    Stream& previous = standardErrorStream();
    errorReference = &stream;
    return previous;
}

void redirectStandardStreamsToDebugger()
{
    outputReference = &debugOutputStream();
    errorReference = &debugOutputStream();
}

void initializeStandardStreams()
{
    // outputFile doubles as the mark that set-up has run. A second pass would construct new
    // streams over live ones and register the finalizers twice.
    if (outputFile != nullptr)
        return;
    // isatty gives 0 for a pipe, a file or a closed descriptor, so these all get full buffering.
    outputFile =
        makeOn(storage.output, STDOUT_FILENO, ::isatty(STDOUT_FILENO) == 1 ? BufferingMode::line : BufferingMode::full);
    registerAtExit(&finalizeOutput);
    inputFile = makeOn(storage.input, STDIN_FILENO, BufferingMode::full);
    registerAtExit(&finalizeInput);
    errorFile = makeOn(storage.error, STDERR_FILENO, BufferingMode::unbuffered);
    // The finalizers run in reverse order of registration, so error, registered last, is closed
    // first.
    registerAtExit(&finalizeError);
    // Overwrites a replacement that was made before the initialiser ran.
    outputReference = outputFile;
    errorReference = errorFile;
}

} // namespace Korvel::Core
