/*
 * Checks shared, weak and owned pointers by watching what happens to small test objects. One
 * object logs its initialization and finalization into a vector, another increments an int; the
 * tests own both, so these must outlive the last pointer. Many tests read the strong and weak
 * counts after each step, so an extra pointer, even a temporary one, changes the expected numbers.
 * A Shareable object also holds a weak pointer to itself, which makes its weak count one higher
 * than a plain object's.
 */
#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/OwnedPointer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace Korvel::Core;

// Records what happens to it, and what its own operations see while it dies.
class Probe : public Shareable {
    KORVEL_CLASS(Probe, Shareable)

public:
    explicit Probe(std::vector<const char*>* events = nullptr) : events_(events) { }
    ~Probe() override { log("finalize"); }

    void initialize() override
    {
        // The temporary strong pointer counts beside the one being made, 1 + 1 = 2, and is gone at
        // the end of this statement.
        selfDuringInitialize = strongFromSelf(this).strongCount();
        log("initialize");
    }

    void log(const char* event)
    {
        if (events_)
            events_->push_back(event);
    }

    int field = 7;
    // It must have no initializer: it reads as 0 only because the memory was zeroed before
    // construction, and that is what the test checks.
    int untouched; // left to the zeroed allocation
    std::int64_t selfDuringInitialize = 0;

private:
    // Not owned. Null means that nothing is logged.
    std::vector<const char*>* events_;
};

class Plain : public Object {
    KORVEL_ROOT_CLASS(Plain)

public:
    explicit Plain(int* finalized) : finalized_(finalized) { }
    // Counts up instead of setting a flag, so a second finalization of the same object would show
    // as 2.
    ~Plain() override { ++*finalized_; }

private:
    int* finalized_;
};

// Has no base class, so a shared pointer can designate something that is not an object with a
// count of its own.
struct Part {
    int value;
};

class Whole : public Object {
    KORVEL_ROOT_CLASS(Whole)

public:
    Part first{1};
    Part second{2};
};

TEST(SharedPointer, NewShareableObjectHasStrongOneWeakTwoAndIsInitializedAfterSharing)
{
    std::vector<const char*> events;
    SharedPointer<Probe> probe = makeSharedObject<Probe>(&events);
    EXPECT_EQ(probe.strongCount(), 1);
    // The strong pointers together hold one weak count, and the object's weak pointer to itself
    // holds the other.
    EXPECT_EQ(probe.weakCount(), 2);
    EXPECT_EQ(probe->field, 7);
    EXPECT_EQ(probe->untouched, 0);
    // initialize saw its own shared pointer (its weak self locked: strong 2 while it lasted).
    EXPECT_EQ(probe->selfDuringInitialize, 2);
    EXPECT_EQ(probe.strongCount(), 1);
    EXPECT_EQ(probe->weakSelf().controlBlock(), probe.controlBlock());
    probe.reset();
    EXPECT_EQ(events, (std::vector<const char*>{"initialize", "finalize"}));
}

TEST(SharedPointer, WeakPointerKeepsTheBlockButNotTheObject)
{
    std::vector<const char*> events;
    SharedPointer<Probe> probe = makeSharedObject<Probe>(&events);
    WeakPointer<Probe> weak(probe);
    // The two counts of a new Shareable object plus this weak pointer.
    EXPECT_EQ(probe.weakCount(), 3);

    SharedPointer<Probe> locked = weak.lock();
    EXPECT_EQ(locked.strongCount(), 2);
    locked.reset();
    // This drops the last strong pointer. The object goes, and with it the strong pointers' shared
    // weak count and the weak self: 3 - 2 = 1 remains.
    probe.reset();

    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(weak.strongCount(), 0);
    EXPECT_EQ(weak.weakCount(), 1); // only this weak pointer is left; the block lives on
    EXPECT_TRUE(weak.lock().isEmpty());
    weak.reset(); // frees the block (the sanitizer build checks that nothing leaks)
}

class DyingProbe : public Probe {
    KORVEL_CLASS(DyingProbe, Probe)

public:
    explicit DyingProbe(bool* sawSelf) : sawSelf_(sawSelf) { }
    // Runs when the strong count has already reached zero, so asking for a strong pointer to
    // itself must fail here instead of reviving the object.
    ~DyingProbe() override { *sawSelf_ = !strongFromSelf(this).isEmpty(); }

private:
    bool* sawSelf_;
};

TEST(SharedPointer, StrongFromSelfInsideFinalizeIsEmpty)
{
    // Starts as true, so the test also fails if the destructor never runs.
    bool sawSelf = true;
    auto pointer = makeSharedObject<DyingProbe>(&sawSelf);
    pointer.reset();
    EXPECT_FALSE(sawSelf);
}

TEST(SharedPointer, SelfAssignmentChangesNothing)
{
    auto probe = makeSharedObject<Probe>();
    // Both names mean the same pointer. An assignment that released the old object before taking
    // the new one would finalize the probe here, as its count is only 1.
    SharedPointer<Probe>& alias = probe;
    probe = alias;
    EXPECT_EQ(probe.strongCount(), 1);
    probe = std::move(alias);
    EXPECT_EQ(probe.strongCount(), 1);
    EXPECT_FALSE(probe.isEmpty());

    WeakPointer<Probe> weak(probe);
    WeakPointer<Probe>& weakAlias = weak;
    weak = weakAlias;
    weak = std::move(weakAlias);
    EXPECT_EQ(probe.weakCount(), 3);
}

TEST(SharedPointer, CopyAndMoveAssignmentReleaseThePreviousObject)
{
    std::vector<const char*> first;
    std::vector<const char*> second;
    auto a = makeSharedObject<Probe>(&first);
    auto b = makeSharedObject<Probe>(&second);
    SharedPointer<Shareable> base = a; // assignment through the base class
    EXPECT_EQ(a.strongCount(), 2);

    base = b;
    EXPECT_EQ(a.strongCount(), 1);
    EXPECT_EQ(b.strongCount(), 2);

    // After base moved on to the second probe, a was the first probe's last holder, so this
    // assignment finalizes it. The second probe keeps two holders, base and now a.
    a = std::move(b);
    EXPECT_EQ(first.back(), std::string_view("finalize"));
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(a.strongCount(), 2);
    EXPECT_TRUE(a == base);
}

TEST(SharedPointer, PartsOfOneObjectAreEqualAndHashAlike)
{
    auto whole = makeSharedObject<Whole>();
    // Each of these pointers designates a part but counts on the control block of the whole, so
    // the strong count becomes 1 + 1 + 1 = 3.
    SharedPointer<Part> first = strongFromParts(whole.controlBlock(), &whole->first);
    SharedPointer<Part> second = strongFromParts(whole.controlBlock(), &whole->second);
    EXPECT_EQ(whole.strongCount(), 3);
    EXPECT_EQ(second->value, 2);
    // The two addresses differ, yet the pointers are equal because they share one control block.
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first != whole);
    EXPECT_EQ(sharedHash(first), sharedHash(second));
    EXPECT_NE(sharedHash(first), sharedHash(makeSharedObject<Whole>()));

    // The last holder finalizes the whole object, not the part it designates.
    whole.reset();
    first.reset();
    EXPECT_EQ(second.strongCount(), 1);
}

TEST(SharedPointer, AdoptStrongWrapsPlainObjects)
{
    EXPECT_TRUE(adoptStrong<Plain>(nullptr).isEmpty());
    EXPECT_EQ(adoptStrong<Plain>(nullptr).controlBlock(), nullptr);

    int finalized = 0;
    SharedPointer<Plain> plain = adoptStrong(new Plain(&finalized));
    EXPECT_EQ(plain.strongCount(), 1);
    EXPECT_EQ(plain.weakCount(), 1);
    // The new object is built before the assignment releases the old one, so the count is 1 at
    // this point: only the first object is gone.
    plain = adoptStrong(new Plain(&finalized));
    EXPECT_EQ(finalized, 1);
    plain.reset();
    EXPECT_EQ(finalized, 2);

    SharedPointer<Plain> made = makeSharedObject<Plain>(&finalized);
    EXPECT_EQ(made.weakCount(), 1);
}

TEST(SharedPointer, ConcurrentLockingAndReleasingNeverRevivesTheObject)
{
    for (int round = 0; round < 50; ++round) {
        int finalized = 0;
        auto plain = makeSharedObject<Plain>(&finalized);
        WeakPointer<Plain> weak(plain);
        // Holds the threads in a spin until all four exist, so that their locking overlaps with
        // the reset below.
        std::atomic<bool> go{false};
        std::vector<std::thread> lockers;
        for (int t = 0; t < 4; ++t) {
            lockers.emplace_back([&] {
                while (!go) { }
                for (int i = 0; i < 200; ++i) {
                    SharedPointer<Plain> locked = weak.lock();
                    // Whether a lock succeeds depends on timing, and both outcomes are allowed.
                    // One that succeeds must hold a living object.
                    if (locked) {
                        EXPECT_GT(locked.strongCount(), 0);
                    }
                }
            });
        }
        go = true;
        plain.reset();
        // The last release may happen on any of these threads and finalized is a plain int, so it
        // may be read only after all have been joined.
        for (auto& thread : lockers)
            thread.join();
        EXPECT_EQ(finalized, 1);
        EXPECT_TRUE(weak.lock().isEmpty());
    }
}

TEST(OwnedPointer, ReleasingFinalizesOnce)
{
    int finalized = 0;
    OwnedPointer<Plain> owned(new Plain(&finalized));
    OwnedPointer<Plain> moved = std::move(owned);
    EXPECT_FALSE(owned);
    releaseOwned(owned); // null: nothing happens
    EXPECT_EQ(finalized, 0);
    // Finalizes the object and leaves the pointer null, which is why a repeated release would do
    // nothing.
    releaseOwned(moved);
    EXPECT_EQ(finalized, 1);
    EXPECT_FALSE(moved);
}

} // namespace
