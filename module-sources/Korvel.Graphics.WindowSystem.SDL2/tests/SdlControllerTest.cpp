// Game controllers on SDL's virtual joysticks: real controller events, whose instance ids differ
// from the device indices they were added with.
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gmock/gmock.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SdlControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        system = openWindowSystem("dummy");
        ASSERT_TRUE(system);
        log = Core::makeSharedObject<EventLog>();
        system->addListener(log);
        // Use up an instance id, so that the next controller's id is not its device index (0)
        // even in the first test of the process: SDL counts instance ids up from 0.
        const int spent = SDL_JoystickAttachVirtual(
            SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(spent, 0) << SDL_GetError();
        SDL_JoystickDetachVirtual(spent);
        discardPendingEvents();
        deviceIndex = SDL_JoystickAttachVirtual(
            SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_EQ(deviceIndex, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(deviceIndex));
    }

    void TearDown() override
    {
        if (deviceIndex >= 0 && SDL_JoystickIsVirtual(0))
            SDL_JoystickDetachVirtual(0);
    }

    Core::SharedPointer<SdlWindowSystem> system;
    Core::SharedPointer<EventLog> log;
    int deviceIndex = -1;
};

TEST_F(SdlControllerTest, LaterEventsFindTheControllerByItsInstanceId)
{
    system->pollEvents();
    ASSERT_THAT(log->events, ElementsAre("Added 0 axis 0 button 0 value 0"));
    SDL_GameController* controller = system->controllerAt(0);
    ASSERT_NE(controller, nullptr);
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    ASSERT_NE(SDL_JoystickInstanceID(joystick), deviceIndex);

    log->events.clear();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 12000);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    system->pollEvents();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    system->pollEvents();
    EXPECT_THAT(log->events, Contains("Axis 0 axis 1 button 0 value 12000"));
    EXPECT_THAT(log->events, Contains("ButtonDown 0 axis 0 button 0 value 0"));
    EXPECT_THAT(log->events, Contains("ButtonUp 0 axis 0 button 0 value 0"));

    log->events.clear();
    SDL_JoystickDetachVirtual(0);
    deviceIndex = -1;
    system->pollEvents();
    // SDL first returns the detached controller's axes to rest.
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.back(), "Removed 0 axis 0 button 0 value 0");
    EXPECT_EQ(system->controllerAt(0), nullptr);
}

TEST_F(SdlControllerTest, EventsOfControllersNotOpenHereAreDropped)
{
    system->pollEvents();
    log->events.clear();
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = 77;
    SDL_PushEvent(&event);
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = 77;
    SDL_PushEvent(&event);
    system->pollEvents();
    EXPECT_TRUE(log->events.empty());
    EXPECT_NE(system->controllerAt(0), nullptr);
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem::SDL2
