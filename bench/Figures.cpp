/*
 * Reduces a set of samples to one of them by rank, and prints the closing table of ratios. The
 * benchmark run gathers its figures in a map by name, many of them medians picked by Percentile,
 * and hands the map over once at the end. PrintRatios looks up each row's figure and floor by
 * name, divides one by the other and holds the result against the row's limit. A figure that was
 * not measured leaves a dash in its row, and the rest of the table still prints.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kavo {
namespace {

struct Ratio {
    QString work;
    // A key of Figures, which must match the name that the measuring code stores to the letter: a
    // mismatch shows only as a dash.
    const char* figure;
    /// None where each run has divided its figure by a floor of its own.
    const char* floor;
    // The limit itself still passes: 900 ms over a floor of 300 ms is 3.000, and is not marked
    // against a limit of 3.
    double most;
};

} // namespace

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    // Nearest rank, counted from zero, with no interpolation: the median of 15 values is ceil(7.5)
    // - 1 = 7, the eighth smallest, and of 4 values the lower middle one. The 99th percentile of
    // 50 values is the largest.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(values.size())) - 1);
    // A share of 0 gives rank -1, which the clamp lifts to the first value.
    const auto at = values.begin() + std::clamp<std::ptrdiff_t>(rank, 0, std::ssize(values) - 1);
    // Reorders only this function's own copy; `at` stays valid and then holds the value that a
    // full sort would put there.
    std::ranges::nth_element(values, at);
    return *at;
}

void PrintRatios(const Figures& figures, const QString& slowestScreen) {
    const Ratio ratios[] = {
        {"Start to the first frame, to an empty window", "start/game", "start/empty window", 3},
        {"A frame of the hall, 99th percentile, to a repaint", "frame/hall/p99 to repaint", nullptr, 1.25},
        {"A frame of a battle, 99th percentile, to a repaint", "frame/battle/p99 to repaint", nullptr, 1.25},
        {"A frame of a flick through 10,000 heroes, 99th pc.", "frame/flick/p99 to repaint", nullptr, 1.25},
        {"The game's work in a hall frame, median", "frame/hall/work median to repaint", nullptr, 0.1},
        {"The game's work in a battle frame, median", "frame/battle/work median to repaint", nullptr, 0.1},
        {"The game's work in a flick frame, median", "frame/flick/work median to repaint", nullptr, 0.1},
        {"First opening of the slowest screen (" + slowestScreen + ")", "opening/slowest", "repaint", 8},
        {"The idle title off-screen, processor time a second, to a repaint", "idle/title/offscreen", nullptr, 10},
        {"The idle hall off-screen, the same", "idle/hall/offscreen", nullptr, 10},
        {"The idle title in a window on Xvfb, the same", "idle/title/window", nullptr, 10},
        {"The idle hall in a window on Xvfb, the same", "idle/hall/window", nullptr, 10},
        {"From the last load's reply to the hall's first frame, seconds", "hall/since last load", nullptr, 1},
        {"A roster of 1,000 heroes, to a bare parse", "roster/1000", "bare parse/1000", 5},
        {"A roster of 10,000 heroes, to one of 1,000", "roster/10000", "roster/1000", 12},
        {"Peak memory after every screen, to an empty window", "memory/every screen", "memory/empty window", 5},
        {"Memory after 200 more battles, to after 20", "memory/220 battles", "memory/20 battles", 1.02},
        {"Live bus handlers after 200 more battles, to 20", "handlers/220 battles", "handlers/20 battles", 1.02},
    };
    // A floor that was not measured prints as 0. Memory is kept in kilobytes, hence the division.
    std::printf("\nFloors: repaint of the still hall %.2f ms, empty window %.0f ms and %.1f MB\n",
                figures.contains("repaint") ? figures.at("repaint") : 0,
                figures.contains("start/empty window") ? figures.at("start/empty window") : 0,
                figures.contains("memory/empty window") ? figures.at("memory/empty window") / 1024 : 0);
    std::printf("\n%-64s %8s %8s\n", "Work", "Ratio", "At most");
    for (const Ratio& ratio : ratios) {
        const auto figure = figures.find(ratio.figure);
        const auto floor = ratio.floor ? figures.find(ratio.floor) : figures.end();
        // No floor named divides by 1, as the figure is a ratio already; a floor named but not
        // measured gives 0, which sends the row to the dash below.
        const double divisor = ratio.floor ? (floor != figures.end() ? floor->second : 0) : 1;
        if (figure != figures.end() && divisor > 0) {
            const double value = figure->second / divisor;
            std::printf("%-64s %8.3f %8.2f%s\n", qPrintable(ratio.work), value, ratio.most,
                        value > ratio.most ? "  over" : "");
        } else {
            std::printf("%-64s %8s %8.2f\n", qPrintable(ratio.work), "-", ratio.most);
        }
    }
}

} // namespace kavo
