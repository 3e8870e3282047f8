// A recursive mutex: the thread that holds it may lock it again. It can live in static
// storage without a constructor running.
#pragma once

#include <pthread.h>

namespace Korvel::Core {

class Mutex {
public:
    constexpr Mutex() noexcept = default;
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock() noexcept;
    void unlock() noexcept;
    bool tryLock() noexcept;

private:
    pthread_mutex_t mutex_ = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

// Holds a mutex for a scope; also left on the unwinding path.
class MutexLock {
public:
    explicit MutexLock(Mutex& mutex) noexcept : mutex_(mutex) { mutex_.lock(); }
    ~MutexLock() { mutex_.unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    Mutex& mutex_;
};

} // namespace Korvel::Core
