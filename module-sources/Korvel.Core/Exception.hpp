// The root of the error classes. An exception carries a message that it does not own: the
// program's constant texts, or bytes that outlive the raise.
#pragma once

#include "Korvel.Core/Object.hpp"

#include <cstdint>
#include <string_view>

// Put at the top of an exception class body: its descriptor, its message constructors and
// raise, which throws the object by its own class. Leaves the access at private, as
// KORVEL_CLASS does.
#define KORVEL_EXCEPTION_CLASS(Name, Base)   \
    KORVEL_CLASS(Name, Base)                 \
public:                                      \
    using Base::Base;                        \
    [[noreturn]] void raise() const override \
    {                                        \
        throw *this;                         \
    }                                        \
                                             \
private:

namespace Korvel::Core {

class Stream;

class Exception : public Object {
    KORVEL_ROOT_CLASS(Exception)

public:
    Exception() = default;
    Exception(const char* message, std::uint64_t length) : message_(message), messageLength_(length) { }

    const char* message() const { return message_; }
    std::uint64_t messageLength() const { return messageLength_; }
    std::string_view messageView() const
    {
        return message_ ? std::string_view(message_, messageLength_) : std::string_view();
    }

    // Writes the message bytes, nothing else (no class name); nothing for an empty message.
    virtual void printOn(Stream& stream) const;

    [[noreturn]] virtual void raise() const { throw *this; }

private:
    const char* message_ = nullptr;
    std::uint64_t messageLength_ = 0;
};

} // namespace Korvel::Core
