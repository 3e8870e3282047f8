/*
 * Forwards to a pthread mutex; each successful lock or tryLock needs its own unlock.
 */
#include "Korvel.Core/Mutex.hpp"

namespace Korvel::Core {

Mutex::~Mutex()
{
    pthread_mutex_destroy(&mutex_);
}

void Mutex::lock() noexcept
{
    pthread_mutex_lock(&mutex_);
}

void Mutex::unlock() noexcept
{
    pthread_mutex_unlock(&mutex_);
}

bool Mutex::tryLock() noexcept
{
    return pthread_mutex_trylock(&mutex_) == 0;
}

} // namespace Korvel::Core
