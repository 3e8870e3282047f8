#pragma once

#include "Korvel.Core/Error.hpp"

#include <string>

namespace Korvel::Serialization::JSON::Testing {

// What a call raised, as "<class>" or "<class>: <message>"; "nothing" when it returned.
template <class Call>
std::string raisedBy(Call&& call)
{
    try {
        call();
        return "nothing";
    } catch (const Core::AssertionFailure& failure) {
        return "AssertionFailure: " + std::string(failure.messageView());
    } catch (const Core::BadVariantAccess&) {
        return "BadVariantAccess";
    } catch (const Core::UnreachableCase&) {
        return "UnreachableCase";
    } catch (const Core::Error& error) {
        return "Error: " + std::string(error.messageView());
    }
}

} // namespace Korvel::Serialization::JSON::Testing
