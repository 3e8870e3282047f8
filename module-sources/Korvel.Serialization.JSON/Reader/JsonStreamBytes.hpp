#pragma once

#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Serialization::JSON {

// The tokenizer's byte source over a stream: one byte per read call and one byte of look-ahead,
// so the stream is left exactly one byte behind a number or a word, and right behind anything else.
class JsonStreamBytes {
public:
    static constexpr bool contiguous = false;

    explicit JsonStreamBytes(Core::Stream& stream) : stream_(&stream) { }

    // The next unconsumed byte, or -1 at the end of the input (a failed read counts as the end).
    int peek()
    {
        if (lookAhead_ < 0) {
            std::uint8_t byte = 0;
            if (stream_->read(&byte, 1) == 1) {
                lookAhead_ = byte;
            }
        }
        return lookAhead_;
    }

    void consume() { lookAhead_ = -1; }

private:
    Core::Stream* stream_;
    int lookAhead_ = -1;
};

} // namespace Korvel::Serialization::JSON
