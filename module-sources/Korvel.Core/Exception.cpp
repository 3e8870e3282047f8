/*
 * Prints an exception with one write of its stored bytes; a null message is skipped whatever its
 * length.
 */
#include "Korvel.Core/Exception.hpp"

#include "Korvel.Core/Stream.hpp"

namespace Korvel::Core {

void Exception::printOn(Stream& stream) const
{
    if (message_ != nullptr && messageLength_ != 0)
        stream.write(message_, messageLength_);
}

} // namespace Korvel::Core
