/*
 * Runs a listener's action, checking for an empty one first so that the toolkit's error is raised
 * rather than std::bad_function_call.
 */
#include "Glimra/MorphEventHandler.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Glimra {

void MorphEventHandler::invoke(MorphEvent& event) const
{
    if (!action_)
        Core::raiseError("Trying to call invalid Basl Function wrapper.");
    action_(event);
}

} // namespace Glimra
