/*
 * Exercises the engine's base pieces one at a time: counted and weak references, a clock moved by
 * hand, the two random generators, and the queue that carries work to the game thread. The
 * lifetime tests watch an int that each live object raises and lowers. The clock and the
 * generators are shared by the whole process, so the test that installs a fake clock removes it
 * again, and draw counts are compared as differences.
 */
#include "engine/base/Clock.h"
#include "engine/base/GameThreadQueue.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Counts live instances in an int owned by the test, so destruction can be seen without touching a
// freed object. The int must outlive each instance.
struct Tracked : sk::Ref {
    explicit Tracked(int* alive)
        : alive_(alive)
    {
        ++*alive_;
    }
    ~Tracked() override { --*alive_; }
    int* alive_;
};

struct Initable : sk::Ref {
    bool init(bool ok) { return ok; }
};

TEST(Ref, LivesWhileRetainedAndDiesWithLastOwner)
{
    int alive = 0;
    sk::RefPtr<Tracked> a = sk::makeRef<Tracked>(&alive);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(a->referenceCount(), 1);
    {
        sk::RefPtr<Tracked> b = a;
        EXPECT_EQ(a->referenceCount(), 2);
        // The count falls from 2 to 1, leaving `b` as the sole owner; the object dies when `b`
        // goes out of scope.
        a = nullptr;
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Ref, CreateWithInitReturnsNullOnFailedInit)
{
    EXPECT_TRUE(sk::createWithInit<Initable>(true));
    EXPECT_FALSE(sk::createWithInit<Initable>(false));
}

// Weak links read null once their object dies, in any order of release, and never
// keep it alive; ASan flags a cell used after it was freed.
TEST(WeakRef, ReadsNullOnceTheObjectIsGoneWhateverLetsGoFirst)
{
    int alive = 0;
    sk::RefPtr<Tracked> object = sk::makeRef<Tracked>(&alive);
    sk::WeakRef<Tracked> first = object.get();
    sk::WeakRef<Tracked> copy = first;
    EXPECT_EQ(first.get(), object.get());
    // Two weak links exist by now, yet the count is still 1.
    EXPECT_EQ(object->referenceCount(), 1);
    {
        // This link goes before its object does, and must leave without disturbing the other two.
        sk::WeakRef<Tracked> shortLived = object.get();
    }
    object = nullptr;
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(first);
    EXPECT_EQ(copy.get(), nullptr);

    sk::WeakRef<Tracked> outlived;
    {
        sk::RefPtr<Tracked> other = sk::makeRef<Tracked>(&alive);
        outlived = other.get();
        // `copy` still refers to the first, dead object here; it is linked to a live one and then
        // cleared while that one still lives.
        copy = outlived;
        copy = nullptr;
    }
    EXPECT_EQ(outlived.get(), nullptr);
}

TEST(Clock, FakeClockAdvancesWithCarry)
{
    sk::FakeClock clock({ 100, 999990 });
    // One sixtieth rounds to 16667 µs, and 999990 + 16667 = 1016657, so a second is carried and
    // 16657 remains. Going back 20000 µs from there gives -3343, which borrows a second and leaves
    // 996657.
    clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.now().seconds, 101);
    EXPECT_EQ(clock.now().microseconds, 16657);
    clock.advance(-0.02);
    EXPECT_EQ(clock.now().seconds, 100);
    EXPECT_EQ(clock.now().microseconds, 996657);
}

TEST(GameRandom, FixedClockGivesReproducibleDraws)
{
    sk::Clock::install(std::make_unique<sk::FakeClock>(sk::TimeValue { 1700000000, 250000 }));
    auto drawFive = [] {
        // Seeding inside the lambda starts the sequence afresh on each call, and the clock stands
        // still between calls, so a seed that depends on the time would also repeat.
        sk::GameRandom::seed(0);
        std::vector<long> v;
        for (int i = 0; i < 5; ++i)
            v.push_back(sk::GameRandom::draw());
        return v;
    };
    const auto first = drawFive();
    // Cosmetic draws in between must not disturb the gameplay sequence.
    for (int i = 0; i < 100; ++i)
        sk::CosmeticRandom::shared().unit();
    EXPECT_EQ(first, drawFive());
    sk::Clock::install(nullptr);
}

TEST(GameRandom, CountsEveryGameplayDrawAndNoCosmeticOne)
{
    const uint64_t before = sk::GameRandom::drawCount();
    sk::GameRandom::draw();
    sk::GameRandom::next();
    sk::GameRandom::reseedFromClock();
    sk::GameRandom::seed(5);
    sk::CosmeticRandom::shared().unit();
    // Only draw() and next() add to the count. Seeding neither adds to it nor resets it, or the
    // difference wouldn't be 2.
    EXPECT_EQ(sk::GameRandom::drawCount() - before, 2u);
}

TEST(GameThreadQueue, TasksPostedFromWorkersRunOnDrainInOrder)
{
    sk::GameThreadQueue queue;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            queue.post([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    // The inner task is posted while drain() is running, so it has to wait for the next drain: the
    // first one yields 0, 1, 2 and the second adds 99. A task that keeps reposting itself
    // therefore can't hold up a frame.
    queue.post([&] { queue.post([&] { ran.push_back(99); }); });
    queue.drain();
    EXPECT_EQ(ran, (std::vector<int> { 0, 1, 2 }));
    queue.drain();
    EXPECT_EQ(ran.back(), 99);
}

} // namespace
