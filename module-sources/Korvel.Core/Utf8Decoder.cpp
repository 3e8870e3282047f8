/*
 * Decodes one code point per call of next and moves the cursor and the remaining count together.
 */
#include "Korvel.Core/Utf8Decoder.hpp"

namespace Korvel::Core {
namespace {

bool isContinuation(std::uint8_t byte)
{
    return (byte & 0xC0) == 0x80;
}

unsigned sequenceLength(std::uint8_t lead)
{
    unsigned ones = 0;
    while (ones < 8 && (lead & (0x80u >> ones)) != 0)
        ++ones;
    return ones;
}

} // namespace

void Utf8Decoder::consumeContinuationBytes()
{
    while (remaining_ > 0 && isContinuation(*cursor_))
        consume(1);
}

std::uint32_t Utf8Decoder::next()
{
    if (remaining_ == 0)
        return replacement_;
    const std::uint8_t lead = *cursor_;
    if (lead < 0x80) {
        consume(1);
        return lead;
    }
    // A stray continuation byte, with those after it, gives one replacement. 0xFE and 0xFF go here
    // too: eight leading ones would make the mask shift below negative.
    if (isContinuation(lead) || lead >= 0xFE) {
        consume(1);
        consumeContinuationBytes();
        return replacement_;
    }
    const unsigned length = sequenceLength(lead);
    if (remaining_ < length) {
        cursor_ = nullptr;
        remaining_ = 0;
        return replacement_;
    }
    // The mask keeps the lead's payload bits: E2 82 AC starts at 2, then 2*64+2=130 and
    // 130*64+44=8364, U+20AC.
    std::uint32_t value = lead & ((1u << (7 - length)) - 1);
    for (unsigned i = 1; i < length; ++i) {
        const std::uint8_t byte = cursor_[i];
        if (!isContinuation(byte)) {
            // The offending byte stays unread, so E2 41 42 gives a replacement and then 0x41.
            consume(i);
            return replacement_;
        }
        value = value * 64 + (byte & 0x3F);
    }
    consume(length);
    return value;
}

} // namespace Korvel::Core
