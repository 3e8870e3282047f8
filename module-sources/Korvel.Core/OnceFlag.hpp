// Guards a one-time initialisation: 0 not started, 1 running, 2 done. Zeroed static storage
// starts a flag at 0, so flags need no constructor to run.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>

namespace Korvel::Core {

class OnceFlag {
public:
    constexpr OnceFlag() noexcept = default;
    OnceFlag(const OnceFlag&) = delete;
    OnceFlag& operator=(const OnceFlag&) = delete;

    // True to the one caller that must run the initialisation now; false once it is done,
    // also to callers that waited (spinning) while another thread ran it.
    bool tryBegin() noexcept;
    void markDone() noexcept { state_.store(2); }
    std::uint64_t state() const noexcept { return state_.load(); }

    // The error that the initialisation raised, or null.
    std::exception_ptr failure() const noexcept { return failure_ ? *failure_ : nullptr; }

private:
    template <class Initializer>
    friend void onceInitialize(OnceFlag& flag, Initializer&& initialize);

    void recordFailure(std::exception_ptr failure);

    std::atomic<std::uint64_t> state_{0};
    // Heap-held so that the flag stays trivially destructible; set before the flag reads 2.
    std::exception_ptr* failure_ = nullptr;
};

// Runs initialize once per flag. If it raised, the flag is still marked done (it is never
// retried), and every later call raises that same error again, so that no caller goes on
// with a singleton that was never made.
template <class Initializer>
void onceInitialize(OnceFlag& flag, Initializer&& initialize)
{
    if (flag.tryBegin()) {
        try {
            initialize();
        } catch (...) {
            flag.recordFailure(std::current_exception());
            flag.markDone();
            throw;
        }
        flag.markDone();
    } else if (flag.failure_ != nullptr) {
        std::rethrow_exception(*flag.failure_);
    }
}

} // namespace Korvel::Core
