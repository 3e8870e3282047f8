// Raised and caught by the JPEG reader only; libjpeg has written its message already.
#pragma once

#include "Korvel.Core/Error.hpp"

namespace Korvel::Graphics::JPEG {

using Error = Core::Error;

class JpegReadError : public Error {
    KORVEL_EXCEPTION_CLASS(JpegReadError, Error)
};

} // namespace Korvel::Graphics::JPEG
