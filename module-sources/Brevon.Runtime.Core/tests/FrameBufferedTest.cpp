// Per-frame holders follow the engine's frame index; timed objects advance once per update.
#include "Brevon.Runtime.Core/testing/EngineTestDevice.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/FrameBuffered.hpp"
#include "Brevon.Runtime.Core/FrameBufferedCommandLists.hpp"
#include "Brevon.Runtime.Core/TimedObjectList.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brevon::Runtime::Testing {
namespace {

using ::testing::ElementsAre;

class FrameBufferedTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine->setupWith({}, device));
        // Without an application to render, a tick would not move the frame index. The registry
        // does not keep it alive, so the fixture owns it.
        engine->registerApplication(application);
        device->takeLog();
    }
    void TearDown() override { engine->releaseResourceCache(); }

    // One rendered frame: the frame index moves on by one.
    void nextFrame() { engine->onTick(WindowSystem::TickEvent()); }

    Core::SharedPointer<EngineTestDevice> device = Core::makeSharedObject<EngineTestDevice>();
    Core::SharedPointer<Engine> engine = Engine::create();
    Core::SharedPointer<Application> application = Core::makeSharedObject<Application>();
};

TEST_F(FrameBufferedTest, BuffersAreThreeWithTheSameDataAndCurrentFollowsTheFrame)
{
    FrameBuffered<Driver::Buffer> holder;
    EXPECT_FALSE(holder.isCreated());
    // Two 32-bit values fill the 8 bytes asked for. The byte check below reads them in
    // little-endian order, so 7 becomes 7, 0, 0, 0.
    const std::uint32_t data[2] = {7, 9};
    holder.createBuffers(engine, {8, Driver::HeapType::Upload, 0x10, 0x10, 0, 0}, data);
    ASSERT_TRUE(holder.isCreated());
    for (const auto& slot : holder.slots)
        EXPECT_THAT(static_cast<MemoryBuffer&>(*slot).bytes, ElementsAre(7, 0, 0, 0, 9, 0, 0, 0));
    // Equal contents could also come from one buffer shared by the slots; this rules that out for
    // the first two.
    EXPECT_NE(holder.slots[0], holder.slots[1]);

    // Four rounds for three slots: the last one must come back to slot 0, since 3 % 3 = 0.
    for (std::uint32_t frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(holder.current(), holder.slots[frame % 3]) << frame;
        nextFrame();
    }
    holder.finalize();
    EXPECT_FALSE(holder.isCreated());
    EXPECT_FALSE(holder.slots[0]);
}

TEST_F(FrameBufferedTest, CommandListsStartClosedAndResetTheirOwnSlot)
{
    FrameBufferedCommandLists lists;
    lists.createCommandLists(engine, Driver::CommandListType::Direct);
    // A list is open when created, so it is closed at once. That lets the first use of a slot
    // begin with a reset like the later ones.
    EXPECT_THAT(device->takeLog(), ElementsAre("createCommandList 1", "list.close", "createCommandList 1", "list.close",
                                       "createCommandList 1", "list.close"));

    // Moves to slot 1, so that a reset which ignored the frame index would pick the wrong list.
    // The log of the frame itself is then thrown away, leaving only the reset to compare.
    nextFrame();
    device->takeLog();
    const Core::SharedPointer<Driver::StateTracker>& list = lists.resetCurrentCommandList();
    EXPECT_EQ(list, lists.commandLists[1]);
    EXPECT_EQ(lists.currentCommandList(), list);
    EXPECT_THAT(device->takeLog(), ElementsAre("list.reset"));
    // Finalizing lets go of the engine as well, so the holder no longer keeps it alive.
    lists.finalize();
    EXPECT_FALSE(lists.engine);
}

// Answers true for its first updates, then false.
class CountdownObject : public TimedObject {
    KORVEL_CLASS(CountdownObject, TimedObject)

public:
    CountdownObject(std::string name, int updates, std::vector<std::string>* log)
        : name(std::move(name)), updates(updates), log(log)
    {
    }
    bool update(float seconds) override
    {
        // std::to_string writes a float with six decimals, so 0.5 is logged as 0.500000.
        log->push_back(name + " " + std::to_string(seconds));
        // The count drops before the test: an object made with 1 answers false on its first
        // update, one made with 3 answers true twice and false on the third.
        return --updates > 0;
    }
    std::string name;
    int updates;
    std::vector<std::string>* log;
};

TEST(TimedObjectListTest, ObjectsThatAnswerFalseLeaveAndTheRestKeepTheirOrder)
{
    std::vector<std::string> log;
    auto list = TimedObjectList::create();
    // An empty list is valid input and stays empty.
    updateTimedObjects(*list, 1.0f);
    EXPECT_TRUE(list->entries.isEmpty());

    // Kept in a local variable so that its strong count can be read: 2 while the list holds it, 1
    // once the list has let go.
    auto once = Core::makeSharedObject<CountdownObject>("once", 1, &log);
    list->add(Core::makeSharedObject<CountdownObject>("a", 3, &log));
    list->add(once);
    list->add(Core::makeSharedObject<CountdownObject>("b", 3, &log));
    updateTimedObjects(*list, 0.5f);
    EXPECT_EQ(once.strongCount(), 1); // released at once
    updateTimedObjects(*list, 0.25f);
    EXPECT_THAT(log, ElementsAre("a 0.500000", "once 0.500000", "b 0.500000", "a 0.250000", "b 0.250000"));
    ASSERT_EQ(list->entries.size(), 2u);
    EXPECT_EQ(static_cast<CountdownObject&>(*list->entries[0]).name, "a");
}

} // namespace
} // namespace Brevon::Runtime::Testing
