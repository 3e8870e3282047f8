// A stream that keeps what is written to it, one entry per write.
#pragma once

#include "Korvel.Core/Stream.hpp"

#include <string>
#include <vector>

// Reads return -1 and seeks return false, so a test can only write to it and then look at the
// entries.
class RecordingStream final : public Korvel::Core::Stream {
    KORVEL_ROOT_CLASS(RecordingStream)

public:
    std::int64_t position() override { return static_cast<std::int64_t>(text().size()); }
    bool atEnd() override { return true; }
    bool seek(std::int64_t, int) override { return false; }
    std::int64_t read(void*, std::uint64_t) override { return -1; }
    std::int64_t write(const void* bytes, std::uint64_t count) override
    {
        // The count sets the entry's length, so zero bytes inside are kept, and a write of zero
        // bytes still adds an entry.
        writes.emplace_back(static_cast<const char*>(bytes), count);
        return static_cast<std::int64_t>(count);
    }

    std::string text() const
    {
        std::string all;
        for (const std::string& piece : writes)
            all += piece;
        return all;
    }

    std::vector<std::string> writes;
};
