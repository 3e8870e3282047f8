// The process's standard error as an unbuffered stream: diagnostics and the unhandled-error
// report are written through it.
#pragma once

#include "Korvel.Core/Stream.hpp"

namespace Korvel::Core {

Stream& standardErrorStream();

} // namespace Korvel::Core
