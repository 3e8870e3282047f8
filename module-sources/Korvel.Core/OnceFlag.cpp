/*
 * Lets one thread through to initialise while the others spin until the state leaves 1.
 */
#include "Korvel.Core/OnceFlag.hpp"

namespace Korvel::Core {

bool OnceFlag::tryBegin() noexcept
{
    std::uint64_t state = state_.load();
    if (state == 2)
        return false;
    if (state == 0) {
        std::uint64_t expected = 0;
        // Of several threads that saw 0, one wins the exchange; the losers go on to wait. An
        // initialiser that enters its own flag again would spin forever.
        if (state_.compare_exchange_strong(expected, 1))
            return true;
    }
    while (state_.load() == 1) { }
    return false;
}

void OnceFlag::recordFailure(std::exception_ptr failure)
{
    failure_ = new std::exception_ptr(std::move(failure));
}

} // namespace Korvel::Core
