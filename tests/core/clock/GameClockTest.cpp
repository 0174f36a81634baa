/*
 * Drives the game clock with a controlled wall clock and checks its seconds, its tick handlers,
 * the texts for time spans and two labels that change with time. TimeManager takes its time from
 * the wall clock or from the server's configuration, runs 15 seconds behind it, and then advances
 * by one second per tick. Handlers are added and removed between ticks, and the number of calls
 * shows how those requests combine.
 */
#include "core/clock/TimeManager.h"
#include "core/clock/TimeTexts.h"
#include "core/clock/VersatileText.h"
#include "engine/time/Clock.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using namespace std::chrono_literals;

// Counts the calls of OnTick. Other has the same signature and serves only as a handler that was
// never added.
struct TickCounter : QObject {
    void OnTick(int) { ++calls; }
    void Other(int) {}

    int calls = 0;
};

class GameClockTest : public OnlineTest {
protected:
    static TimeManager& Time() { return *TimeManager::Instance(); }
};

TEST_F(GameClockTest, RunsBehindTheWallClockOneStepPerTickAndWrapsAtMidnight) {
    Clock::SetNow(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 5), Qt::UTC));
    // Five seconds past midnight less 15 is -10, which wraps to 86400 - 10 = 86390.
    EXPECT_EQ(Time().Seconds(), 86390);
    Run(0.5);
    EXPECT_EQ(Time().Seconds(), 86391);
    Run(9);
    EXPECT_EQ(Time().Seconds(), 0);
    Clock::SetNow(Clock::UtcNow().addSecs(20));
    Step();
    // The wall clock leapt 20 seconds, but a tick still moves the game by a single second.
    EXPECT_EQ(Time().Seconds(), 1);
}

TEST_F(GameClockTest, EachGoodConfigurationSetsItByTheServer) {
    Receive(R"({"id":"LOAD_GAME_CONFIG","data":{"server_time":"05-Mar-2022 01:00:20"}})");
    EXPECT_EQ(Time().Seconds(), 3605);
    Receive(R"({"id":"LOAD_GAME_CONFIG","data":{},"error":"no"})");
    EXPECT_EQ(Time().Seconds(), 3605);
    Receive(R"({"id":"LOAD_GAME_CONFIG","data":{"server_time":"soon"}})");
    // A time that cannot be read becomes the zero date at midnight, and 15 seconds before that is
    // 86385.
    EXPECT_EQ(Time().Seconds(), 86385);
    EXPECT_EQ(Time().ServerTime(), ZeroDate());
}

TEST_F(GameClockTest, AddingAndRemovingBetweenTicksCancelOut) {
    // '+' adds, '-' removes, 'x' removes another method of the same object, '.' lets a tick pass.
    const std::pair<QString, int> scripts[] = {
        {"+..", 3}, {"+-..", 1}, {"+.-+.", 3}, {"++.-.-.", 5}, {"-+.", 2}, {"+.--+.", 3}, {"+.x.", 3},
    };
    for (const auto& [script, calls] : scripts) {
        TickCounter counter;
        for (const QChar step : script) {
            if (step == '+') {
                Time().AddEvent(&counter, &TickCounter::OnTick);
            } else if (step == '.') {
                ASSERT_TRUE(RunUntil([before = Time().Seconds()] { return Time().Seconds() != before; }));
            } else {
                Time().RemoveEvent(&counter, step == '-' ? &TickCounter::OnTick : &TickCounter::Other);
            }
        }
        EXPECT_EQ(counter.calls, calls) << script.toStdString();
    }
}

TEST_F(GameClockTest, WritesSpansAndTheServersLogTimes) {
    const TimeSpan span = 26h + 3min + 4s;
    const auto text = &TimeCounter::GetFormattedTimeString;
    EXPECT_EQ(text(90s, DisplayFormat::Seconds, true), "90 s");
    EXPECT_EQ(text(90s, DisplayFormat::MinutesSeconds, true), "01 m : 30 s");
    // The largest unit shown is not wrapped: 26 hours stay 26 here and become 1 day and 2 hours
    // once the format has days.
    EXPECT_EQ(text(span, DisplayFormat::HoursMinutesSeconds, false), "26 : 03 : 04");
    EXPECT_EQ(text(span, DisplayFormat::DaysHoursMinutes, true), "1 d : 02 h : 03 m");
    EXPECT_EQ(text(span, DisplayFormat::DaysHoursMinutesSeconds, false), "1 : 02 : 03 : 04");
    EXPECT_EQ(TimeManager::FormattedSeconds(90061), "25:01:01");
    // Stamps are moved back by seven hours, 25,200,000 ms. Doing that to the smallest qint64 would
    // overflow, and the result must still be a valid date.
    EXPECT_EQ(TimeManager::UnixTimeStampToDateTime(25'200'000), QDateTime::fromMSecsSinceEpoch(0));
    EXPECT_TRUE(TimeManager::UnixTimeStampToDateTime(std::numeric_limits<qint64>::min()).isValid());
}

TEST_F(GameClockTest, ACountdownStopsAtItsTarget) {
    Load("Label { TimeCounter {} }");
    auto& counter = Find<TimeCounter>();
    const Job job = counter.StartRoutine(counter.CountingToDateTime(StartTime.addMSecs(2500)));
    // The 2.5 seconds left are shown as whole seconds, rounded down.
    EXPECT_EQ(Find<Label>().Text(), "00 m : 02 s");
    Run(4);
    EXPECT_EQ(Find<Label>().Text(), "00 m : 00 s");
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(GameClockTest, AFloatingNumberReturnsToItsPlaceEvenWhenHitsOverlap) {
    QQuickItem* label = Load("Label { y: 100; VersatileText {} }");
    auto& text = Find<VersatileText>();
    text.FloatingText({0, -60}, 1, 10, false);
    Run(0.5);
    // The second hit starts while the label is halfway up. The place to return to is y = 100, not
    // the height at which this hit found it.
    text.FloatingText({0, -60}, 1, 1500, true);
    Run(0.8);
    EXPECT_EQ(Find<Label>().Text(), "1,500");
    EXPECT_LT(label->y(), 50);
    Run(0.4);
    EXPECT_FALSE(IsActiveSelf(label));
    EXPECT_EQ(label->y(), 100);
}

} // namespace
} // namespace kavo
