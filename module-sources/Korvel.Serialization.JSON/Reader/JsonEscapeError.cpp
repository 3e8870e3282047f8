/*
 * Carries the place of an unsupported escape out of the parse in a per-thread record, beside an
 * exception thrown without a message. raise starts the record, the handlers the error unwinds
 * through add a segment each, and raiseAgainWithPath turns it into a message on a new error. While
 * the pending flag is off, notes do nothing.
 */
#include "Korvel.Serialization.JSON/Reader/JsonEscapeError.hpp"

#include "Korvel.Core/Error.hpp"

#include <string>
#include <vector>

namespace Korvel::Serialization::JSON::JsonEscapeError {
namespace {

// Keys are shown up to this length, so that a hostile key cannot make the message huge.
constexpr std::size_t shownKeyLength = 64;

struct PendingEscape {
    bool pending = false;
    char digits[4] = {};
    std::vector<std::string> segments; // innermost first
    std::string message;
};

thread_local PendingEscape pendingEscape;

void appendShown(std::string& text, const char* bytes, std::size_t length)
{
    for (std::size_t i = 0; i < length && i < shownKeyLength; ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        // Control bytes become '?', so a key cannot break the message's line; bytes from 128 up
        // pass unchanged.
        text += byte < 32 || byte == 127 ? '?' : static_cast<char>(byte);
    }
    if (length > shownKeyLength)
        text += "...";
}

} // namespace

void raise(const char (&digits)[4])
{
    PendingEscape& escape = pendingEscape;
    escape.pending = true;
    for (int i = 0; i < 4; ++i)
        escape.digits[i] = digits[i];
    // Segments left by an earlier escape whose error never reached raiseAgainWithPath would
    // otherwise join this path.
    escape.segments.clear();
    throw Core::UnsupportedFeature();
}

void noteMember(const char* key, std::size_t length)
{
    PendingEscape& escape = pendingEscape;
    if (!escape.pending)
        return;
    std::string segment = ".";
    appendShown(segment, key, length);
    escape.segments.push_back(std::move(segment));
}

void noteElement(std::uint64_t index)
{
    PendingEscape& escape = pendingEscape;
    if (!escape.pending)
        return;
    std::string segment = "[";
    segment += std::to_string(index);
    segment += ']';
    escape.segments.push_back(std::move(segment));
}

void raiseAgainWithPath()
{
    PendingEscape& escape = pendingEscape;
    // The bare throw passes on the error being handled, so this must run inside a catch handler.
    if (!escape.pending)
        throw;
    escape.pending = false;
    std::string path;
    // Noted from the inside out, ".uri", "[0]", ".buffers" read backwards give ".buffers[0].uri",
    // whose leading dot is then dropped.
    for (auto segment = escape.segments.rbegin(); segment != escape.segments.rend(); ++segment)
        path += *segment;
    if (!path.empty() && path[0] == '.')
        path.erase(0, 1);
    escape.segments.clear();
    escape.message = "Unsupported JSON escape \\u";
    appendShown(escape.message, escape.digits, 4);
    if (path.empty()) {
        escape.message += " in a string of the top-level value";
    } else {
        escape.message += " in a string at ";
        escape.message += path;
    }
    throw Core::UnsupportedFeature(escape.message.data(), escape.message.size());
}

} // namespace Korvel::Serialization::JSON::JsonEscapeError
