// The GPU driver when the loader finds no driver: a message and no device at every request,
// and the software renderer, linked too, is not chosen in its place.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftGraphicsDriver.hpp"

#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

#include "Korvel.Core/testing/CapturedStandardError.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Korvel::Graphics::Driver::Orix {
namespace {

// Before the first orixGetPlatforms: a driver path that names no file, so nothing is found.
class NoDriverEnvironment : public ::testing::Environment {
public:
    void SetUp() override { setenv("ORIX_DRIVER_PATH", "/nonexistent/libNoOrixDriver.so", 1); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new NoDriverEnvironment);

TEST(OrixWithoutDriverTest, EveryRequestReportsTheMissingPlatformAndGivesNoDevice)
{
    CapturedStandardError errors;
    EXPECT_FALSE(orixGraphicsDriver().getMainDevice());
    EXPECT_FALSE(orixGraphicsDriver().getMainDevice());
    EXPECT_EQ(errors.text(), "Failed to get ORIX platform\r\nFailed to get ORIX platform\r\n");
}

TEST(OrixWithoutDriverTest, TheSoftwareRendererIsNotChosenInstead)
{
    EXPECT_EQ(GraphicsDriverRegistry::instance().size(), 2u);
    EXPECT_EQ(getDefaultGraphicsDriver(), &orixGraphicsDriver());
    CapturedStandardError errors;
    EXPECT_FALSE(getDefaultGraphicsDriver()->getMainDevice());
    EXPECT_TRUE(SoftRenderer::softGraphicsDriver().isFallback());
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
