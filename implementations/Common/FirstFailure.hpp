// Running a sequence of driver calls that stops at the first failure.
#pragma once

#include "orix/orix.h"

namespace OrixCommon {

// Calls the steps in order until one answers non-zero; answers that code, or 0.
template <class... Steps>
orix_error firstFailure(Steps&&... steps)
{
    orix_error result = ORIX_OK;
    static_cast<void>((((result = steps()) == ORIX_OK) && ...));
    return result;
}

} // namespace OrixCommon
