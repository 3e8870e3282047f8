/*
 * Checks how a default driver is chosen from a registry and how the registry's list changes as
 * drivers come and go. Stub drivers give fixed answers to the three selection questions, so the
 * expected winner follows from those answers and the registration order. Selection cases use a
 * fresh local registry for each order, while the last test goes through the process-wide one and
 * has to leave it as it was.
 */
#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"
#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Korvel::Graphics::Driver {
namespace {

class AnsweringDriver : public GraphicsDriver {
public:
    AnsweringDriver(bool explicitlySelected, bool preferred, bool fallback)
        : explicitlySelected(explicitlySelected), preferred(preferred), fallback(fallback)
    {
    }
    bool isExplicitlySelected() const override { return explicitlySelected; }
    bool isPreferred() const override { return preferred; }
    bool isFallback() const override { return fallback; }
    // An empty pointer is enough, as no test here asks for a device.
    Core::SharedPointer<RenderingDevice> getMainDevice() override { return {}; }

    bool explicitlySelected, preferred, fallback;
};

// Registries store the addresses of these objects, so they have static lifetime and are shared
// between tests.
AnsweringDriver gpuDriver(false, true, false);
AnsweringDriver softwareDriver(false, false, true);
AnsweringDriver secondPreferredDriver(false, true, false);
AnsweringDriver selectedDriver(true, false, false);
AnsweringDriver indifferentDriver(false, false, false);

GraphicsDriver* selectAfterRegistering(std::vector<GraphicsDriver*> order)
{
    // A new registry for each call keeps the entries of one order out of the next.
    GraphicsDriverRegistry registry;
    for (GraphicsDriver* driver : order)
        registry.add(driver);
    return selectDefaultGraphicsDriver(registry);
}

TEST(GraphicsDriverRegistryTest, SelectionInEveryRegistrationOrder)
{
    struct Case {
        std::vector<GraphicsDriver*> drivers;
        GraphicsDriver* expected; // in every order unless firstWins
        // With two preferred drivers the winner depends on the order, so expected is ignored and
        // worked out for each permutation.
        bool firstWins;
    };
    const Case cases[] = {
        {{&gpuDriver, &softwareDriver}, &gpuDriver, false},
        {{&gpuDriver, &softwareDriver, &indifferentDriver}, &gpuDriver, false},
        {{&softwareDriver}, &softwareDriver, false},
        {{&softwareDriver, &indifferentDriver}, &softwareDriver, false},
        {{&gpuDriver, &softwareDriver, &selectedDriver}, &selectedDriver, false},
        {{&indifferentDriver}, nullptr, false},
        {{}, nullptr, false},
        {{&gpuDriver, &secondPreferredDriver, &softwareDriver}, nullptr, true},
    };
    for (const Case& c : cases) {
        std::vector<GraphicsDriver*> order = c.drivers;
        // next_permutation ends after the last sorted order, so the loop visits all of them only
        // when it starts from the first: three drivers give six runs. The empty list still runs
        // once, because the check comes after the body.
        std::sort(order.begin(), order.end());
        do {
            GraphicsDriver* expected = c.expected;
            // For the order software, second preferred, gpu this yields the second preferred
            // driver. Dereferencing the result needs a preferred driver in the list, so a
            // firstWins case must contain one.
            if (c.firstWins)
                expected =
                    *std::find_if(order.begin(), order.end(), [](GraphicsDriver* d) { return d->isPreferred(); });
            EXPECT_EQ(selectAfterRegistering(order), expected);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(GraphicsDriverRegistryTest, RemoveKeepsTheOrderAndRaisesForStrangers)
{
    GraphicsDriverRegistry registry;
    registry.add(&softwareDriver);
    registry.add(&gpuDriver);
    registry.add(&indifferentDriver);
    registry.remove(&gpuDriver);
    ASSERT_EQ(registry.entries().size(), 2u);
    EXPECT_EQ(registry.entries().at(0), &softwareDriver);
    EXPECT_EQ(registry.entries().at(1), &indifferentDriver);
    try {
        // gpuDriver has already been taken out, so this removal finds nothing. The try block is
        // there to read the message, and FAIL covers the path where nothing is thrown.
        registry.remove(&gpuDriver);
        FAIL() << "removing an unregistered driver must raise";
    } catch (const Core::Error& error) {
        EXPECT_EQ(std::string(error.messageView()), "Failed to find element in Vector");
    }
}

// The process-wide registry is what drivers join in initialize and leave in finalize.
TEST(GraphicsDriverRegistryTest, DriversJoinAndLeaveTheProcessRegistry)
{
    AnsweringDriver driver(false, false, true);
    // Sizes are compared with this baseline, so the test does not need the process registry to
    // start empty.
    const std::uint64_t before = GraphicsDriverRegistry::instance().entries().size();
    driver.initialize();
    EXPECT_EQ(GraphicsDriverRegistry::instance().entries().size(), before + 1);
    // The driver is only a fallback, so this relies on no selected or preferred driver being
    // registered in the process already.
    EXPECT_EQ(getDefaultGraphicsDriver(), &driver);
    // The registry holds the address of a local object, so the driver has to leave before it is
    // destroyed.
    driver.finalize();
    EXPECT_EQ(GraphicsDriverRegistry::instance().entries().size(), before);
    EXPECT_EQ(&GraphicsDriverRegistry::instance(), &GraphicsDriverRegistry::instance());
}

} // namespace
} // namespace Korvel::Graphics::Driver
