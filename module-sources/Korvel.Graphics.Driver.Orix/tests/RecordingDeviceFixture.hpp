// A device of the GPU driver over the recording driver, with the calls of its opening
// forgotten.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixRenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Orix/testing/RecordingDriverAccess.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

namespace Korvel::Graphics::Driver::Orix {

class RecordingDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordingOrix::clearDriver();
        device = orixGraphicsDriver().getMainDevice();
        ASSERT_TRUE(device);
        RecordingOrix::driver().calls.clear();
    }

    // "#<number>" of the handle a call answered.
    static std::string handleText(const RecordingOrix::Call& call)
    {
        return "#" + std::to_string(RecordingOrix::objectNumber(RecordingOrix::valueOf<const void*>(call.result)));
    }
    // The handle text of the last call of an export.
    static std::string lastMade(std::string_view exportName)
    {
        const std::vector<RecordingOrix::Call> calls = RecordingOrix::callsOf(exportName);
        return calls.empty() ? "(no " + std::string(exportName) + ")" : handleText(calls.back());
    }

    Core::SharedPointer<RenderingDevice> device;
};

} // namespace Korvel::Graphics::Driver::Orix
