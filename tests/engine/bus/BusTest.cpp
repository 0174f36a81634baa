/*
 * Checks the event bus: each event name has a slot that keeps the last payload, and a list of
 * handlers that an emission runs in the order of subscription. The tests change both during an
 * emission and across a restart.
 */
#include "support/GameTest.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using EventBus = GameTest;

TEST_F(EventBus, TheSlotKeepsTheLastPayloadAndGivesItOnlyAsItsOwnType) {
    QList<int> seen;
    Bus::Subscribe("score", nullptr, [&] { seen.append(Bus::DataOr("score", -1)); });
    Bus::Emit("score");
    Bus::Emit("score", 7);
    Bus::Emit("score");
    Bus::SetData("score", QString("seven"));
    Bus::Emit("score");
    // Nothing is stored at first, a bare Emit leaves the 7 in place, and a QString is not handed
    // out as an int, so the fallback -1 returns.
    EXPECT_THAT(seen, ElementsAre(-1, 7, 7, -1));
}

TEST_F(EventBus, AnEmissionRunsOnlyTheHandlersThatWereThereAndStillAre) {
    auto doomed = std::make_unique<QObject>();
    Subscription cancelled;
    Bus::SubscribeOnce("event", nullptr, [&] {
        heard.append("first");
        Bus::Subscribe("event", nullptr, [&] { heard.append("added"); });
        cancelled.Cancel();
        doomed.reset();
    });
    cancelled = Bus::Subscribe("event", nullptr, [&] { heard.append("cancelled"); });
    Bus::Subscribe("event", doomed.get(), [&] { heard.append("destroyed"); });
    Bus::Subscribe("event", nullptr, [&] { heard.append("last"); });

    Bus::Emit("event");
    EXPECT_THAT(heard, ElementsAre("first", "last"));
    Bus::Emit("event");
    EXPECT_THAT(heard, ElementsAre("first", "last", "last", "added"));
    // The one-time handler is spent, one was cancelled and one lost its owner, which leaves "last"
    // and "added".
    EXPECT_EQ(Bus::LiveHandlerCount(), 2);
}

TEST_F(EventBus, AHandlerThatThrowsDoesNotSkipTheOthers) {
    ExpectFault("on purpose");
    // Subscribed before the recorder, so the throw happens while the recorder is still waiting for
    // its turn.
    Bus::Subscribe("event", nullptr, [] { throw std::runtime_error("on purpose"); });
    Record({"event"});
    Bus::Emit("event");
    EXPECT_THAT(heard, ElementsAre("event"));
}

TEST_F(EventBus, NothingOutlivesTheRun) {
    Record({"event"});
    Bus::SetData("event", 1);
    Restart();
    Bus::Emit("event");
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(Bus::HasData("event"));
}

} // namespace
} // namespace kavo
