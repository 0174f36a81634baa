/*
 * Runs coroutines and timed calls on a simulated clock and compares what they note, with the time
 * of each note, against an exact list. Routines belong to a component: deactivating its object
 * ends them, whereas scheduled calls last until the owner is destroyed. The clock moves only
 * through Run and Step, which makes the times exact.
 */
#include "engine/time/Clock.h"
#include "engine/time/Task.h"
#include "support/GameTest.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class Routines : public GameTest {
protected:
    void Note(const QString& what) { heard.append(QString("%1 at %2").arg(what).arg(Clock::Time())); }

    Routine Inner() {
        Note("inner");
        co_await Seconds(0.5);
    }

    Routine Outer(Task<int> task) {
        co_await Seconds(1);
        co_await Inner();
        Note("back");
        // A wait that is already over still takes one frame, hence the note at 1.52 after the one
        // at 1.5.
        co_await Seconds(-1);
        Note("next frame");
        const int result = co_await task;
        Note(QString::number(result));
    }

    Routine HideOwnObject(double delay) {
        // With a delay of 0 no wait is awaited at all, so the object is hidden while StartRoutine
        // is still on the stack.
        if (delay > 0) {
            co_await Seconds(delay);
        }
        SetActive(object, false);
        Note("ran on");
        co_await NextFrame();
        Note("too far");
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }

    Routine AwaitThrower() {
        co_await Throw();
        Note("too far");
    }

    QQuickItem* object = Scene::CreateObject("owner", Scene::Root());
    Component* owner = Scene::AddComponent<Component>(object);
};

TEST_F(Routines, WaitForTimeOtherRoutinesAndTasks) {
    const Promise<int> promise;
    const Job job = owner->StartRoutine(Outer(promise.GetTask().Map([](int value) { return value * 2; })));
    Run(2);
    promise.Resolve(21);
    // A promise keeps its first result: 21 is doubled to 42, and this 0 changes nothing.
    promise.Resolve(0);
    Step();
    EXPECT_THAT(heard, ElementsAre("inner at 1", "back at 1.5", "next frame at 1.52", "42 at 2.02"));
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(Routines, StopForGoodWhenTheirObjectIsDeactivated) {
    owner->StartRoutine(Outer(Task<int>::Ready(1)));
    SetActive(object, false);
    // Started while the object is inactive, this routine must not run later either, when the
    // object is active again.
    owner->StartRoutine(Inner());
    SetActive(object, true);
    Run(3);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(Routines, OneThatHidesItsOwnObjectRunsOnToItsNextWait) {
    for (const double delay : {0.0, 1.0}) {
        SetActive(object, true);
        owner->StartRoutine(HideOwnObject(delay));
        Run(2);
    }
    // The first round ends at 2, so the second, delayed by 1, notes at 3.
    EXPECT_THAT(heard, ElementsAre("ran on at 0", "ran on at 3"));
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsReported) {
    ExpectFault("on purpose");
    const Job job = owner->StartRoutine(AwaitThrower());
    Run(1);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(Routines, TimedCallsSurviveDeactivationButNotTheirOwner) {
    int repeats = 0;
    Scheduler::Every(owner, 0, 0.25, [&] { ++repeats; });
    Scheduler::After(owner, 1, [&] { Note("due"); });
    Scheduler::After(owner, 1, [&] { Note("stopped"); }).Stop();
    // Due at 601, after the owner is destroyed at 600 but within the last Run.
    Scheduler::After(owner, 601, [&] { Note("orphaned"); });
    SetActive(object, false);
    Run(600);
    EXPECT_EQ(Clock::UtcNow(), StartTime.addSecs(600));
    Scene::Destroy(object);
    Run(2);
    EXPECT_THAT(heard, ElementsAre("due at 1"));
    // One call at 0 and then 600 / 0.25 = 2400 more; none follow the owner's destruction.
    EXPECT_EQ(repeats, 2401);
}

TEST_F(Routines, QmlAnimationsFollowTheFrameClock) {
    const QQuickItem* item = Load("Item { NumberAnimation on x { from: 0; to: 600; duration: 60000 } }");
    Run(30);
    // Half of the 60 seconds gives half of 600. On real time the item would hardly have moved.
    EXPECT_NEAR(item->x(), 300, 1);
}

} // namespace
} // namespace kavo
