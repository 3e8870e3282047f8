// The standard output, input and error streams and the references that writers of diagnostic
// text go through.
#pragma once

#include "Korvel.Core/LockedBufferedFileStream.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"
#include "Korvel.Core/Stream.hpp"

namespace Korvel::Core {

// The streams the standard-output and standard-error references designate now.
Stream& standardOutputStream();
// standardErrorStream() is declared in StandardErrorStream.hpp.
Stream& standardInputStream();

// Point a reference at another stream; each gives the stream designated before.
Stream& replaceStandardOutputStream(Stream& stream);
Stream& replaceStandardErrorStream(Stream& stream);

// Both references designate the debugger-output stream afterwards; the file streams on
// descriptors 1 and 2 stay until exit.
void redirectStandardStreamsToDebugger();

// Builds the three locked streams on descriptors 1, 0 and 2 (output line-buffered on a terminal,
// else fully buffered; input fully buffered; error unbuffered) and registers their finalization
// at exit: error first, then input, then output. Runs once, from the core module's initialiser.
void initializeStandardStreams();

} // namespace Korvel::Core
