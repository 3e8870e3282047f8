// Raised and caught by the PNG reader only; its text has been written out already.
#pragma once

#include "Korvel.Core/Error.hpp"

namespace Korvel::Graphics::PNG {

using Error = Core::Error;

class PngReadError : public Error {
    KORVEL_EXCEPTION_CLASS(PngReadError, Error)
};

} // namespace Korvel::Graphics::PNG
