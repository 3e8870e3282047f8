// The GPU driver's device opening over the recording driver: one device per period in which
// somebody holds it, its limits, the debug flag from ORIX_DEBUG, and the failures.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixDeviceOpening.hpp"
#include "Korvel.Graphics.Driver.Orix/testing/RecordingDriverAccess.hpp"

#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

#include "Korvel.Core/testing/CapturedStandardError.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace Korvel::Graphics::Driver::Orix {
namespace {

using namespace RecordingOrix;
using ::testing::ElementsAre;

// Each test starts with ORIX_DEBUG unset and a cleared recorder, but the driver object is shared
// by the tests. A device must therefore not stay held past the end of a test, or the next one
// would get it without an opening.
class OrixGraphicsDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A value inherited from the shell that runs the tests would otherwise change the recorded
        // flag.
        unsetenv("ORIX_DEBUG");
        clearDriver();
    }
    void TearDown() override { unsetenv("ORIX_DEBUG"); }

    // The debug flag of the last device opening.
    static std::uint32_t lastDebugFlag()
    {
        // The open info is the call's second argument, hence pointees[1]. back() needs at least
        // one recorded opening, so open a device before asking.
        const std::vector<Call> openings = callsOf("orixOpenDevice");
        return valueOf<orix_device_open_info>(openings.back().pointees[1]).debug_layer;
    }

    OrixGraphicsDriver& gpuDriver = orixGraphicsDriver();
};

TEST_F(OrixGraphicsDriverTest, IsTheRegisteredPreferredDriver)
{
    // Compared by address: the registry must hand out this very object, not an equal one.
    EXPECT_EQ(getDefaultGraphicsDriver(), &gpuDriver);
    EXPECT_TRUE(gpuDriver.isPreferred());
    EXPECT_FALSE(gpuDriver.isExplicitlySelected());
    EXPECT_FALSE(gpuDriver.isFallback());
}

TEST_F(OrixGraphicsDriverTest, OpensTheBestPlatformsDeviceWithItsLimitsQueueAndCaches)
{
    const Core::SharedPointer<RenderingDevice> device = gpuDriver.getMainDevice();
    ASSERT_TRUE(device);
    ASSERT_EQ(countOf("orixOpenDevice"), 1u);
    const Call opening = callsOf("orixOpenDevice")[0];
    // The text shows a pointer argument only as ptr; what it pointed to is read from pointees
    // below.
    EXPECT_EQ(opening.text, "orixOpenDevice(#0, ptr)");
    const auto openInfo = valueOf<orix_device_open_info>(opening.pointees[1]);
    EXPECT_EQ(openInfo.application_name, nullptr);
    EXPECT_EQ(openInfo.gpu_index, 0u);
    // The handle as the recorder prints it, taken from the opening's result, so the texts below
    // must name this very device.
    const std::string self = "#" + std::to_string(objectNumber(valueOf<orix_device>(opening.result)));
    EXPECT_THAT(callTexts({"orixGetLimitValue", "orixGetDefaultCommandQueue"}),
        ElementsAre("orixGetLimitValue(" + self + ", 1)", "orixGetLimitValue(" + self + ", 2)",
            "orixGetLimitValue(" + self + ", 3)", "orixGetLimitValue(" + self + ", 4)",
            "orixGetLimitValue(" + self + ", 5)", "orixGetDefaultCommandQueue(" + self + ")"));
    // The recording driver answers limit 1 with 101, 2 with 102 and 5 with 105, so a value stored
    // under the wrong limit would show.
    EXPECT_EQ(device->getLimitValue1(), 101u);
    EXPECT_EQ(device->getLimitValue2(), 102u);
    EXPECT_EQ(device->getLimitValue5(), 105u);
    EXPECT_TRUE(device->getDefaultCommandQueue());
    EXPECT_TRUE(device->getShaderSignatureCache() && device->getVertexLayoutCache() && device->getShaderCache() &&
                device->getPipelineStateCache());
    // The device object holds the program's only reference: the opening's own went back.
    EXPECT_THAT(callTexts({"orixAddDeviceReference", "orixReleaseDevice"}),
        ElementsAre("orixAddDeviceReference(" + self + ")", "orixReleaseDevice(" + self + ")"));
}

TEST_F(OrixGraphicsDriverTest, TheDeviceLivesAsLongAsItsHoldersAndIsThenOpenedAnew)
{
    // The optionals let the test end each holder at a chosen line instead of at the end of the
    // scope.
    std::optional<Core::SharedPointer<RenderingDevice>> first = gpuDriver.getMainDevice();
    std::optional<Core::SharedPointer<RenderingDevice>> second = gpuDriver.getMainDevice();
    ASSERT_TRUE(*first);
    EXPECT_EQ(first->get(), second->get());
    EXPECT_EQ(countOf("orixOpenDevice"), 1u);

    first.reset();
    // This one release is the opening's own reference going back, so dropping the first holder has
    // added none.
    EXPECT_EQ(countOf("orixReleaseDevice"), 1u) << "the second holder keeps it";
    // The temporary pointer dies with the statement and adds no release, because second still
    // holds the device.
    EXPECT_EQ(gpuDriver.getMainDevice().get(), second->get());
    second.reset();
    EXPECT_EQ(countOf("orixReleaseDevice"), 2u) << "the last holder let go: the device is released";

    const Core::SharedPointer<RenderingDevice> reopened = gpuDriver.getMainDevice();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(countOf("orixOpenDevice"), 2u);
}

TEST_F(OrixGraphicsDriverTest, ThreadsArrivingTogetherShareOneOpening)
{
    // The array keeps all four pointers until the comparison. If a thread dropped its pointer at
    // once, the device could be released and opened again before the next thread arrived.
    Core::SharedPointer<RenderingDevice> devices[4];
    {
        std::vector<std::thread> threads;
        // The lambda's reference leads to the array element itself, so each thread writes its own
        // slot and needs no lock.
        for (auto& device : devices)
            threads.emplace_back([&] { device = gpuDriver.getMainDevice(); });
        // Destroying a thread that is still joinable would end the program, and the slots may be
        // read only after the joins.
        for (std::thread& thread : threads)
            thread.join();
    }
    EXPECT_EQ(countOf("orixOpenDevice"), 1u);
    for (const auto& device : devices)
        EXPECT_EQ(device.get(), devices[0].get());
}

TEST_F(OrixGraphicsDriverTest, OrixDebugIsReadByItsFirstCharacter)
{
    struct Case {
        const char* value; // null: unset
        std::uint32_t flag;
    };
    // Only the first character counts, and its case matters: "none" gives 0 just as "n" does,
    // while "N" and "false" give 1.
    const Case cases[] = {{nullptr, 0}, {"0", 0}, {"n", 0}, {"no", 0}, {"none", 0}, {"1", 1}, {"yes", 1}, {"false", 1},
        {"", 1}, {"N", 1}};
    for (const Case& c : cases) {
        if (c.value != nullptr)
            setenv("ORIX_DEBUG", c.value, 1);
        else
            unsetenv("ORIX_DEBUG");
        EXPECT_EQ(debugLayerRequested(), c.flag == 1) << (c.value ? c.value : "unset");
        // The device must be gone before the next case: a held one would be shared, and
        // lastDebugFlag() would return the previous case's flag.
        ASSERT_TRUE(gpuDriver.getMainDevice()) << "released at once, so every case opens";
        EXPECT_EQ(lastDebugFlag(), c.flag) << (c.value ? c.value : "unset");
    }
}

TEST_F(OrixGraphicsDriverTest, ARefusedOpeningIsReportedAndTriedAgainNextTime)
{
    answer("orixOpenDevice", static_cast<orix_device>(nullptr));
    CapturedStandardError errors;
    EXPECT_FALSE(gpuDriver.getMainDevice());
    // A failure is not remembered: the second request opens again, which gives two messages and
    // two recorded calls.
    EXPECT_FALSE(gpuDriver.getMainDevice());
    EXPECT_EQ(errors.text(), "Failed to open the device\r\nFailed to open the device\r\n");
    EXPECT_EQ(countOf("orixOpenDevice"), 2u);

    // Without the null answer the same driver object must open normally, so the failures left
    // nothing behind.
    driver().answers.clear();
    EXPECT_TRUE(gpuDriver.getMainDevice());
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
