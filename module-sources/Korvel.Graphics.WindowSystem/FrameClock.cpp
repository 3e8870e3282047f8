#include "Korvel.Graphics.WindowSystem/FrameClock.hpp"

#include "Korvel.Core/MonotonicClock.hpp"

namespace Korvel::Graphics::WindowSystem {
namespace {

class MonotonicFrameClock final : public FrameClock {
public:
    std::int64_t now() override { return Core::monotonicMicroseconds(); }
    void sleepUntil(std::int64_t deadline) override { Core::sleepUntilMicroseconds(deadline); }
};

constinit MonotonicFrameClock theMonotonicClock;

} // namespace

FrameClock& monotonicFrameClock()
{
    return theMonotonicClock;
}

} // namespace Korvel::Graphics::WindowSystem
