/*
 * The constructor swaps the standard-error stream for a growable buffer and the destructor puts
 * the earlier stream back, so overlapping captures must end in reverse order.
 */
#pragma once
// Collects what is written to the standard-error stream while it lives.
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <string>

class CapturedStandardError {
public:
    CapturedStandardError() : previous(Korvel::Core::replaceStandardErrorStream(capture)) {}
    ~CapturedStandardError() { Korvel::Core::replaceStandardErrorStream(previous); }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    std::string text() const
    {
        return {reinterpret_cast<const char*>(capture.bytes().data()), std::size_t(capture.bytes().size())};
    }

private:
    // Must stay declared before previous, whose initialiser installs this stream and so needs it
    // already constructed.
    Korvel::Core::GrowableMemoryStream capture;
    Korvel::Core::Stream& previous;
};
