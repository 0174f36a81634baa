// Runs the benchmarks off-screen, and ends with each figure as a ratio to its floor from the same run.
//
// `kavo-bench` times the roster with Google Benchmark, starts the game and an empty window as programs of their own,
// and plays a signed-in game in a second run of itself (`kavo-bench --play`), so that no figure of one part weighs on
// the peak memory of another.

#include "Figures.h"
#include "PlaySession.h"

#include "engine/graphics/RasterStore.h"
#include "engine/window/GameWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace kavo {
namespace {

/// Keeps the median processor time of each benchmark's runs, by name, beside the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(Figures& figures) : _figures(figures) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const benchmark::BenchmarkName& name = run.run_name;
                _figures[name.function_name + (name.args.empty() ? "" : '/' + name.args)] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    Figures& _figures;
};

constexpr int PatienceMs = 30 * 60'000;
/// Repaints of the still hall whose median is a floor.
constexpr int Repaints = 41;

/// A program beside this one, run with the software renderer, which reports each frame that it draws. It keeps Qt's
/// cache of compiled QML in this run's home, as a player's device keeps it from one start to the next.
QProcess& Prepare(QProcess& process, const QString& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QML_DISABLE_DISK_CACHE");
    environment.insert("XDG_CACHE_HOME", qEnvironmentVariable("XDG_CONFIG_HOME") + "/cache");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProgram(QCoreApplication::applicationDirPath() + '/' + program);
    return process;
}

/// Milliseconds from starting the program to its first frame; negative when none comes. A program that lingers is left
/// to run on for a second after that frame, as a player's game does, before it is ended.
double TimeToFirstFrame(const QString& program, qint64* peakKilobytes = nullptr, bool lingers = false) {
    QProcess process;
    Prepare(process, program);
    QElapsedTimer timer;
    timer.start();
    process.start();
    double milliseconds = -1;
    while (process.canReadLine() || process.waitForReadyRead(PatienceMs)) {
        const QByteArray line = process.readLine();
        if (milliseconds < 0 && line.contains("Frame rendered")) {
            milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            if (!peakKilobytes) {
                break;
            }
        }
        if (peakKilobytes && line.startsWith("VmHWM:")) {
            *peakKilobytes = line.mid(6).trimmed().split(' ').first().toLongLong();
            break;
        }
    }
    if (lingers) {
        constexpr int LingerMs = 1000;
        process.waitForFinished(LingerMs);
    }
    process.kill();
    process.waitForFinished();
    return milliseconds;
}

void TimeStartUp(Figures& figures) {
    constexpr int Runs = 15;
    std::vector<double> empty;
    std::vector<double> game;
    qint64 emptyKilobytes = 0;
    // The first start of each fills the caches that a player's device keeps from one start to the next: the compiled
    // QML, and for the game also its pictures and what it prepares ahead of its first frame. The figures are those of
    // the starts that follow.
    TimeToFirstFrame("kavo-bench-window", nullptr, true);
    TimeToFirstFrame("kavo", nullptr, true);
    for (int run = 0; run < Runs; ++run) {
        empty.push_back(TimeToFirstFrame("kavo-bench-window", &emptyKilobytes));
        game.push_back(TimeToFirstFrame("kavo"));
    }
    figures["start/empty window"] = Median(empty);
    figures["start/game"] = Median(game);
    figures["memory/empty window"] = static_cast<double>(emptyKilobytes);
    std::printf("Start to the first frame: %.0f ms, against %.0f ms for an empty window\n", figures["start/game"],
                figures["start/empty window"]);
}

/// Plays the game in runs of their own and keeps the median of each figure that they print, since a busy machine
/// spoils a single run now and then. A first run, whose figures are dropped, keeps its pictures in this run's cache for
/// the runs that follow, as the game keeps them from one start to the next.
void Play(Figures& figures, QString& slowestScreen) {
    constexpr int Runs = 5;
    std::map<std::string, std::vector<double>> runs;
    std::vector<std::pair<double, QString>> slowest;
    for (int run = -1; run < Runs; ++run) {
        const bool warming = run < 0;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CACHE_HOME", qEnvironmentVariable("XDG_CONFIG_HOME") + "/cache");
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {"--play"});
        QString screen;
        const size_t openings = runs["opening/slowest"].size();
        while (process.canReadLine() || process.waitForReadyRead(PatienceMs)) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            if (warming) {
                continue;
            }
            std::printf("%s\n", qPrintable(line));
            const qsizetype space = line.lastIndexOf(' ');
            if (line.startsWith("figure ")) {
                runs[line.mid(7, space - 7).toStdString()].push_back(line.mid(space + 1).toDouble());
            } else if (line.startsWith("slowest screen ")) {
                screen = line.mid(15);
            }
        }
        process.waitForFinished(PatienceMs);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::printf("The game was not played to the end; its figures are missing or partial\n");
        }
        if (runs["opening/slowest"].size() > openings) {
            slowest.emplace_back(runs["opening/slowest"].back(), screen);
        }
    }
    // The game in a real window, as a program of its own, beside a run of the play that mirrors its clicks.
    for (int run = 0; run < Runs; ++run) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CACHE_HOME", qEnvironmentVariable("XDG_CONFIG_HOME") + "/cache");
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {"--play", "window"});
        while (process.canReadLine() || process.waitForReadyRead(PatienceMs)) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            std::printf("%s\n", qPrintable(line));
            if (const qsizetype space = line.lastIndexOf(' '); line.startsWith("figure ")) {
                runs[line.mid(7, space - 7).toStdString()].push_back(line.mid(space + 1).toDouble());
            }
        }
        process.waitForFinished(PatienceMs);
    }
    for (const auto& [name, values] : runs) {
        figures[name] = Median(values);
    }
    if (!slowest.empty()) {
        std::ranges::sort(slowest);
        slowestScreen = slowest[slowest.size() / 2].second;
    }
}

qint64 ProcessKilobytes(const char* field) {
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

void Print(const char* name, double value) {
    std::printf("figure %s %.4f\n", name, value);
    std::fflush(stdout);
}

/// Prints a scene's frames, and each of their figures as a ratio to `repaint`, its own floor.
void PrintFrames(const char* scene, const std::vector<FrameCost>& frames, double repaint) {
    std::vector<double> whole;
    std::vector<double> work;
    for (const FrameCost& frame : frames) {
        whole.push_back(frame.whole);
        work.push_back(frame.work);
    }
    const auto print = [&](const QString& figure, double value) {
        Print(qPrintable(QString("frame/%1/%2").arg(scene, figure)), value);
    };
    print("repaint", repaint);
    print("p99", Percentile(whole, 0.99));
    print("work median", Median(work));
    print("p99 to repaint", Percentile(whole, 0.99) / repaint);
    print("work median to repaint", Median(work) / repaint);
    print("count", static_cast<double>(frames.size()));
}

/// Plays a scene that starts and ends in the still hall, and prints its frames against a repaint of the hall timed on
/// both sides of it: the machine's pace drifts over seconds, more than a scene's frames differ from one run to the
/// next.
template <typename Scene>
void PlayScene(PlaySession& session, const char* name, Scene play) {
    const double before = session.RepaintStillHall(Repaints);
    const std::vector<FrameCost> frames = play();
    PrintFrames(name, frames, (before + session.RepaintStillHall(Repaints)) / 2);
}

/// Plays the game through and prints its figures; `only` names one scene to play alone, "battle" or "flick", for a
/// profiler, "idle" to end after the idle title and hall, "window" to measure those in a real window instead, "open"
/// to list every screen's first opening, slowest first, as a ratio to the repaint, or "screens" to end
/// once every screen was opened, for a heap profile of the peak. Its pictures are kept in the platform's cache
/// location, as the game keeps them.
int PlayOnly(const std::string& only) {
    PlaySession session;
    RasterStore::Open(RasterStore::StandardFolder());
    session.Launch();
    constexpr double IdleSeconds = 4;
    if (only == "window") {
        const auto [title, hall] = session.IdleCostInWindow(IdleSeconds);
        const double repaint = session.RepaintStillHall(Repaints);
        Print("repaint/window", repaint);
        Print("idle/title/window", title / repaint);
        Print("idle/hall/window", hall / repaint);
        return 0;
    }
    if (only == "title" || only == "hall") {
        constexpr double ProfiledSeconds = 30;
        if (only == "hall") {
            session.Begin();
        }
        Print(qPrintable("idle/" + QString::fromStdString(only)), session.IdleCost(ProfiledSeconds));
        return 0;
    }
    const double idleTitle = session.IdleCost(IdleSeconds);
    Print("hall/since last load", session.Begin());
    const double repaint = session.RepaintStillHall(Repaints);
    Print("repaint", repaint);
    Print("idle/title/offscreen", idleTitle / repaint);
    Print("idle/hall/offscreen", session.IdleCost(IdleSeconds) / repaint);
    if (only == "idle") {
        return 0;
    }
    constexpr int ManyHeroes = 10'000;
    const auto battle = [&] { return session.FightBoss(); };
    const auto flick = [&] { return session.FlickThroughHeroes(ManyHeroes); };
    if (only == "battle") {
        PlayScene(session, "battle", battle);
        return 0;
    }
    if (only == "flick") {
        PlayScene(session, "flick", flick);
        return 0;
    }
    PlayScene(session, "hall", [&] { return session.WatchHall(10); });

    std::vector<Opening> openings = session.OpenEveryScreen();
    std::ranges::sort(openings, std::ranges::greater{}, &Opening::milliseconds);
    if (only == "open") {
        for (const Opening& opening : openings) {
            std::printf("%8.2f ms %6.2f x  %s\n", opening.milliseconds, opening.milliseconds / repaint,
                        qPrintable(EnumName(opening.screen)));
        }
        return 0;
    }
    if (!openings.empty()) {
        std::printf("slowest screen %s\n", qPrintable(EnumName(openings.front().screen)));
        Print("opening/slowest", openings.front().milliseconds);
    }
    Print("memory/every screen", static_cast<double>(ProcessKilobytes("VmHWM:")));
    if (only == "screens") {
        return 0;
    }

    PlayScene(session, "battle", battle);
    const auto battlesLeaveBehind = [&](const char* after) {
        Print(qPrintable(QString("memory/%1").arg(after)), static_cast<double>(ProcessKilobytes("VmRSS:")));
        Print(qPrintable(QString("handlers/%1").arg(after)), static_cast<double>(PlaySession::LiveHandlers()));
    };
    constexpr int FewBattles = 20;
    constexpr int ManyMore = 200;
    session.FightBosses(FewBattles - 1);
    battlesLeaveBehind("20 battles");
    session.FightBosses(ManyMore);
    battlesLeaveBehind("220 battles");

    PlayScene(session, "flick", flick);
    return 0;
}

} // namespace
} // namespace kavo

int main(int argc, char** argv) {
    const bool playOnly = argc > 1 && std::strcmp(argv[1], "--play") == 0;
    const QTemporaryDir home;
    kavo::GameWindow::PrepareHeadlessProcess(home.path());
    if (playOnly) {
        // The tests compile every scene afresh; the game uses the byte code built into it, as the play must.
        qunsetenv("QML_DISABLE_DISK_CACHE");
    }
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("kavo-bench");
    if (playOnly) {
        return kavo::PlayOnly(argc > 2 ? argv[2] : "");
    }

    kavo::Figures figures;
    // The repetitions of the roster's benchmarks take turns in a shuffled order, not one benchmark's all at once.
    qputenv("BENCHMARK_ENABLE_RANDOM_INTERLEAVING", "true");
    benchmark::Initialize(&argc, argv);
    kavo::RatioReporter reporter(figures);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    kavo::TimeStartUp(figures);
    QString slowestScreen;
    kavo::Play(figures, slowestScreen);
    kavo::PrintRatios(figures, slowestScreen);
    return 0;
}
