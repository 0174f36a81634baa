// From the bytes of a roster to the sorted roster and the hero list's cells bound again, against a bare parse of the
// same bytes.

#include "PlaySession.h"

#include "heroes/roster/GetHeroListServerService.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

namespace {

/// A roster of `count` distinct heroes, as the server sends it.
QByteArray RosterFrame(int count) {
    QByteArray heroes;
    for (int index = 0; index < count; ++index) {
        const QByteArray digits = QByteArray::number(311111111111 + qint64{index} * 7);
        QByteArray parts;
        for (int slot = 0; slot < 6; ++slot) {
            parts += QString(R"({"id":%1,"faction":%2,"skinId":%3,"level":%4,"exp":%5},)")
                         .arg(slot + 1)
                         .arg(digits[2 * slot] - '0')
                         .arg(digits[2 * slot + 1] - '0')
                         .arg(1 + index % 5)
                         .arg(index % 97)
                         .toUtf8();
        }
        parts.chop(1);
        heroes +=
            QString(R"({"state":1,"star":%1,"rarity":%2,"level":%3,"exp":%4,"selectedIndex":%5,"bodyParts":[%6]},)")
                .arg(1 + index % 6)
                .arg(index % 4)
                .arg(1 + index % 30)
                .arg(index % 1000)
                .arg(index < 3 ? index + 1 : 0)
                .arg(QString::fromUtf8(parts))
                .toUtf8();
    }
    heroes.chop(1);
    return R"({"id":"GET_LIST_HERO","data":[)" + heroes + "]}";
}

void BareParse(benchmark::State& state) {
    const QByteArray frame = RosterFrame(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(frame.constData(), static_cast<size_t>(frame.size()));
        benchmark::DoNotOptimize(document.IsObject());
    }
}

void Roster(benchmark::State& state) {
    const QByteArray frame = RosterFrame(static_cast<int>(state.range(0)));
    kavo::PlaySession session;
    session.Begin();
    session.OpenHeroes();
    // The portraits of the cells on view are drawn once, before the clock runs.
    session.ReceiveRoster(frame);
    for (auto _ : state) {
        session.ReceiveRoster(frame);
    }
    if (kavo::Roster().HeroResponses().size() != state.range(0)) {
        state.SkipWithError("the roster lost heroes");
    }
}

} // namespace

// The machine's pace drifts over seconds, so each figure is the median of several runs, taken in a shuffled turn with
// the other benchmarks' runs.
constexpr int Repetitions = 7;
BENCHMARK(BareParse)
    ->Name("bare parse")
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(Roster)
    ->Name("roster")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
