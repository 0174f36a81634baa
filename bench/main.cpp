// Runs the benchmarks off-screen, and ends with each figure as a ratio to its floor from the same run.

#include "engine/window/GameWindow.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

/// Keeps every run's real time, by name, beside the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

struct Ratio {
    const char* work;
    const char* figure;
    const char* floor;
    double most;
};

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir home;
    kavo::GameWindow::PrepareHeadlessProcess(home.path());
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("kavo-bench");

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const Ratio ratios[] = {
        {"A roster of 1,000 heroes, to a bare parse", "roster/1000", "bare parse/1000", 5},
        {"A roster of 10,000 heroes, to one of 1,000", "roster/10000", "roster/1000", 12},
    };
    std::printf("\n%-48s %8s %8s\n", "Work", "Ratio", "At most");
    for (const Ratio& ratio : ratios) {
        const auto figure = reporter.times.find(ratio.figure);
        const auto floor = reporter.times.find(ratio.floor);
        if (figure != reporter.times.end() && floor != reporter.times.end() && floor->second > 0) {
            std::printf("%-48s %8.2f %8.2f\n", ratio.work, figure->second / floor->second, ratio.most);
        }
    }
    return 0;
}
