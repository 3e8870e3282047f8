// The error classes below Exception.
#pragma once

#include "Korvel.Core/Exception.hpp"

namespace Korvel::Core {

// Errors raised with a message.
class Error : public Exception {
    KORVEL_EXCEPTION_CLASS(Error, Exception)
};

// A fixed-size table or buffer was indexed outside its bounds.
class IndexOutOfBounds : public Error {
    KORVEL_EXCEPTION_CLASS(IndexOutOfBounds, Error)
};

// A failed assertion or generated check, with its message.
class AssertionFailure : public Error {
    KORVEL_EXCEPTION_CLASS(AssertionFailure, Error)
};

// Input uses a feature that the reader does not implement.
class UnsupportedFeature : public Error {
    KORVEL_EXCEPTION_CLASS(UnsupportedFeature, Error)
};

// A multi-way branch met a value that it does not handle.
class UnreachableCase : public Error {
    KORVEL_EXCEPTION_CLASS(UnreachableCase, Error)
};

// A tagged value was read as the wrong kind.
class BadVariantAccess : public Error {
    KORVEL_EXCEPTION_CLASS(BadVariantAccess, Error)
};

} // namespace Korvel::Core
