// Reference counting of driver objects: counter records, strong and weak references.
#include "FakeObjects.hpp"

#include "CInterface/DispatchTable.hpp"
#include "CInterface/MakeObject.hpp"
#include "CInterface/WeakRef.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <thread>

namespace {

// Counts its destructor calls through a pointer to the fixture's counter, which must therefore
// outlive the fence.
struct TrackedFence : OrixTest::Fake<orix::fence> {
    explicit TrackedFence(std::atomic<int>* destructions) : destructions(destructions) { }
    ~TrackedFence() override { destructions->fetch_add(1); }
    std::atomic<int>* destructions;
};

class OrixObjectModel : public testing::Test {
protected:
    orix::ref<orix::fence> makeFence() { return orix::makeObject<TrackedFence>(&destructions); }
    // Atomic because in the racing test either of two threads may destroy the fence.
    std::atomic<int> destructions{0};
};

TEST_F(OrixObjectModel, LastReleaseDestroysTheObject)
{
    orix::ref<orix::fence> fence = makeFence();
    orix::ref_counter* counter = fence.counter();
    EXPECT_EQ(counter->strongCount(), 1);
    // A new object already has a weak count of 1 although no weak_ref exists; a weak_ref raises it
    // to 2, as the next test shows.
    EXPECT_EQ(counter->weakCount(), 1);
    EXPECT_EQ(counter->object(), fence.get());
    EXPECT_EQ(fence->getRefCounter(), counter);

    // A retain by hand has to be matched by a release, which here brings the count from 2 back to
    // 1 and destroys nothing.
    EXPECT_EQ(counter->retain(), ORIX_OK);
    EXPECT_EQ(counter->strongCount(), 2);
    EXPECT_EQ(counter->release(), ORIX_OK);
    EXPECT_EQ(destructions, 0);
    // No weak reference holds the record here, so the counter is not touched after this reset.
    fence.reset();
    EXPECT_EQ(destructions, 1);
}

TEST_F(OrixObjectModel, WeakReferenceKeepsTheRecordButNotTheObject)
{
    orix::ref<orix::fence> fence = makeFence();
    orix::weak_ref<orix::fence> weak(fence);
    orix::ref_counter* counter = fence.counter();
    EXPECT_EQ(counter->weakCount(), 2);
    // The reference from lock() is a temporary that ends with this statement, so the count below
    // is 1 again.
    EXPECT_EQ(weak.lock(), fence);
    EXPECT_EQ(counter->strongCount(), 1) << "the locked reference is gone again";

    fence.reset();
    EXPECT_EQ(destructions, 1);
    // The counter can still be called because weak holds the record. At a strong count of zero
    // both calls fail and leave it at zero, so the object is neither revived nor destroyed twice.
    EXPECT_EQ(counter->retain(), ORIX_INVALID_OPERATION);
    EXPECT_EQ(counter->release(), ORIX_INVALID_OPERATION);
    EXPECT_EQ(counter->strongCount(), 0);
    EXPECT_FALSE(weak.lock());
    EXPECT_EQ(destructions, 1);
    // Destroying the weak reference frees the record (checked by the sanitizer build).
}

TEST_F(OrixObjectModel, ReferencesMoveOwnershipWithoutLosingCounts)
{
    orix::ref<orix::fence> fence = makeFence();
    orix::ref_counter* counter = fence.counter();

    // Letting go of the old value before taking the new one would destroy the fence here, as this
    // is its sole reference.
    fence = fence;
    EXPECT_EQ(counter->strongCount(), 1) << "self-assignment";

    orix::ref<orix::fence> copy = fence;
    EXPECT_EQ(counter->strongCount(), 2);
    copy = orix::ref<orix::fence>();
    EXPECT_EQ(counter->strongCount(), 1);

    // disown() gives up the reference without lowering the count and the constructor takes it over
    // without raising it, so the count stays at 1.
    orix::ref<orix::fence> adopted(fence.disown());
    EXPECT_FALSE(fence);
    EXPECT_EQ(counter->strongCount(), 1) << "disown and adopt";

    // The retain makes the count 2. reset() then takes over that reference and drops the one it
    // held, which leaves 1.
    counter->retain();
    adopted.reset(counter);
    EXPECT_EQ(counter->strongCount(), 1) << "reset to the held counter hands over the caller's reference";

    // Makes a new counted reference from a plain object pointer, so the count rises to 2.
    orix::ref<orix::fence> self = orix::selfRef(adopted.get());
    EXPECT_EQ(counter->strongCount(), 2);
    EXPECT_EQ(destructions, 0);
}

TEST_F(OrixObjectModel, EmptyWeakReferenceLocksToNothing)
{
    orix::weak_ref<orix::fence> empty;
    EXPECT_FALSE(empty.lock());
    orix::weak_ref<orix::fence> fromEmpty{orix::ref<orix::fence>()};
    EXPECT_FALSE(fromEmpty);
}

TEST_F(OrixObjectModel, EveryHandleStartsWithTheDispatchTable)
{
    orix::ref<orix::fence> fence = makeFence();
    orix::ref<orix::texture> texture = orix::makeObject<OrixTest::Fake<orix::texture>>();
    // The first pointer in the memory behind a handle must be the address of the dispatch table.
    // It is read once by a plain cast and once through the macro, on two object types.
    EXPECT_EQ(*reinterpret_cast<const void* const*>(fence.borrowHandle()), &orix_icd_dispatch);
    EXPECT_EQ(ORIX_ICD_DISPATCH_OF(texture.borrowHandle()), &orix_icd_dispatch);
}

// A retain racing the last release either keeps the object alive or fails; it never
// succeeds on an object that is already destroyed.
TEST_F(OrixObjectModel, RacingRetainCannotReviveADestroyedObject)
{
    // A single round may miss the moment in which retain and release overlap.
    constexpr int rounds = 2000;
    for (int round = 0; round < rounds; ++round) {
        orix::ref<orix::fence> fence = makeFence();
        // Keeps the record alive, so the counter can be called even when the fence is already
        // gone.
        orix::weak_ref<orix::fence> keepsRecord(fence);
        orix::ref_counter* counter = fence.counter();
        // The count runs on over the rounds, so each round compares with its own starting value.
        const int destroyedBefore = destructions;
        bool revived = false;
        std::barrier start(2);

        std::thread releaser([&] {
            start.arrive_and_wait();
            fence.reset();
        });
        start.arrive_and_wait();
        if (counter->retain() == ORIX_OK) {
            // Looked at before the release below, which may itself be the last one and destroy the
            // fence.
            revived = destructions != destroyedBefore;
            counter->release();
        }
        // Joined before the assertions, as a failing one returns from the test and a thread still
        // joinable would then end the process.
        releaser.join();

        ASSERT_FALSE(revived) << "round " << round;
        // Whichever thread lets go last, the fence is destroyed once per round.
        ASSERT_EQ(destructions, destroyedBefore + 1) << "round " << round;
    }
}

} // namespace
