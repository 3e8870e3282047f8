/*
 * Checks which window system the registry creates by default from drivers with scripted answers,
 * and that removing an unregistered driver raises. Each driver stamps its own name on the system
 * it creates, so a test reads the winner from that name. The tests share one registry instance, so
 * each selection takes its drivers out again before the next.
 */
#include "FakeWindowSystem.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>

#include <string>

namespace Korvel::Graphics::WindowSystem {
namespace {

class NamedWindowSystem : public FakeWindowSystem {
    KORVEL_CLASS(NamedWindowSystem, FakeWindowSystem)

public:
    explicit NamedWindowSystem(std::string name) : name(std::move(name)) { }
    std::string name;
};

class TestDriver final : public WindowSystemDriver {
public:
    TestDriver(std::string name, bool fallback, bool supported, bool preferred, bool creates = true)
        : name(std::move(name)), fallback(fallback), supported(supported), preferred(preferred), creates(creates)
    {
    }

    bool isFallback() override { return fallback; }
    bool isSupported() override { return supported; }
    bool isPreferred() override { return preferred; }
    Core::SharedPointer<WindowSystem> createWindowSystem() override
    {
        // Claims whatever support it was given yet yields a null pointer, so the registry has to
        // go on to another driver.
        if (!creates)
            return {};
        return Core::makeSharedObject<NamedWindowSystem>(name);
    }

    std::string name;
    bool fallback, supported, preferred, creates;
};

// Registers the drivers for the test's duration.
std::string defaultFrom(std::vector<TestDriver*> drivers)
{
    for (TestDriver* driver : drivers)
        driver->initialize();
    auto system = WindowSystemRegistry::instance().createDefaultWindowSystem();
    // Comes before either return: a driver left registered would compete in the next selection.
    for (TestDriver* driver : drivers)
        driver->finalize();
    if (!system)
        return "none";
    // The cast is unchecked; it holds while TestDrivers are the only drivers registered.
    return static_cast<NamedWindowSystem*>(system.get())->name;
}

TEST(WindowSystemRegistryTest, SelectionPasses)
{
    TestDriver plain("plain", false, true, false);
    TestDriver preferred("preferred", false, true, true);
    TestDriver failingPreferred("failing", false, true, true, false);
    TestDriver fallback("fallback", true, false, false);
    TestDriver unsupportedPreferred("unsupported", false, false, true);

    EXPECT_EQ(defaultFrom({&plain, &preferred}), "preferred");
    EXPECT_EQ(defaultFrom({&preferred, &plain}), "preferred");
    // A null result does not end the search among preferred drivers: the next one is tried.
    EXPECT_EQ(defaultFrom({&failingPreferred, &preferred}), "preferred");
    EXPECT_EQ(defaultFrom({&failingPreferred, &plain}), "plain");
    // The fallback wins although its isSupported answers false.
    EXPECT_EQ(defaultFrom({&unsupportedPreferred, &fallback}), "fallback");
    // Registered first, the fallback still loses to a supported ordinary driver.
    EXPECT_EQ(defaultFrom({&fallback, &plain}), "plain");
    EXPECT_EQ(defaultFrom({&unsupportedPreferred}), "none");
    EXPECT_EQ(defaultFrom({}), "none");
}

TEST(WindowSystemRegistryTest, RemovingAnAbsentDriverRaises)
{
    TestDriver driver("d", false, true, false);
    try {
        driver.finalize();
        ADD_FAILURE() << "an absent driver was removed";
    } catch (const Core::Error& error) {
        EXPECT_STREQ(error.message(), "Failed to find element in Vector");
    }
    // Also fails if an earlier test in the same process left a driver registered.
    EXPECT_EQ(WindowSystemRegistry::instance().entries().size(), 0u);
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem
