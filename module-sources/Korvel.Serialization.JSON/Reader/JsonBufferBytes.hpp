#pragma once

#include <cstddef>
#include <cstdint>

namespace Korvel::Serialization::JSON {

// The tokenizer's byte source over bytes already in memory. It behaves like a stream source
// over the same bytes, and lets the tokenizer take runs of bytes without copying them.
class JsonBufferBytes {
public:
    static constexpr bool contiguous = true;

    JsonBufferBytes(const char* bytes, std::size_t length) : cursor_(bytes), end_(bytes + length) { }

    int peek() const { return cursor_ != end_ ? static_cast<unsigned char>(*cursor_) : -1; }

    // Like the stream source, consuming at the end of the input does nothing.
    void consume()
    {
        if (cursor_ != end_) {
            ++cursor_;
        }
    }

    const char* cursor() const { return cursor_; }
    const char* end() const { return end_; }
    void advanceTo(const char* position) { cursor_ = position; }

private:
    const char* cursor_;
    const char* end_;
};

} // namespace Korvel::Serialization::JSON
