// Collects what is written to a standard stream while it lives.
#pragma once

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <string>

// Swaps the stream in on construction and puts the previous one back on destruction, so nested
// captures must end in reverse order.
class CapturedStandardStream {
public:
    using Replace = Korvel::Core::Stream& (*)(Korvel::Core::Stream&);

    explicit CapturedStandardStream(Replace replace) : replace(replace), previous(replace(capture)) { }
    ~CapturedStandardStream() { replace(previous); }
    // A copy would run the restoring destructor a second time.
    CapturedStandardStream(const CapturedStandardStream&) = delete;
    CapturedStandardStream& operator=(const CapturedStandardStream&) = delete;

    std::string text() const
    {
        return {reinterpret_cast<const char*>(capture.bytes().data()), std::size_t(capture.bytes().size())};
    }

private:
    // Declared first, so it is built before the constructor passes it to replace, and it still
    // exists when the destructor body restores the previous stream.
    Korvel::Core::GrowableMemoryStream capture;
    Replace replace;
    Korvel::Core::Stream& previous;
};

struct CapturedStandardError : CapturedStandardStream {
    CapturedStandardError() : CapturedStandardStream(&Korvel::Core::replaceStandardErrorStream) { }
};

struct CapturedStandardOutput : CapturedStandardStream {
    CapturedStandardOutput() : CapturedStandardStream(&Korvel::Core::replaceStandardOutputStream) { }
};
