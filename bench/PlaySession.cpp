#include "PlaySession.h"

#include "engine/graphics/GraphicGroup.h"
#include "engine/time/Clock.h"
#include "engine/widgets/RecyclingList.h"
#include "support/Programs.h"
#include "ui/flow/UIRequest.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <ctime>
#include <set>

namespace kavo {
namespace {

/// Counts the processor time of the whole process, so that the other programs of a busy machine weigh on no figure.
class Stopwatch {
public:
    Stopwatch() : _start(Now()) {}

    double Milliseconds() const { return Now() - _start; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double _start;
};

/// Processor milliseconds that a process of this machine has had, from its record in /proc.
double ProcessorMilliseconds(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QFile::ReadOnly)) {
        return 0;
    }
    // The fields after the program's name, which may hold spaces, from the third on; user and system time are the
    // 14th and 15th.
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    constexpr int UserTime = 14 - 3;
    return fields.size() > UserTime + 1
               ? (fields[UserTime].toDouble() + fields[UserTime + 1].toDouble()) * 1000 / sysconf(_SC_CLK_TCK)
               : 0;
}

/// A program that is ended when it goes out of scope.
struct Program : QProcess {
    ~Program() override {
        terminate();
        if (!waitForFinished(PatienceMs)) {
            kill();
            waitForFinished();
        }
    }
};

} // namespace

std::pair<double, double> PlaySession::IdleCostInWindow(double seconds) {
    Program server;
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24"});
    const QString display = AwaitLine(server, "");
    Program sandbox;
    sandbox.start(ProgramPath("kavo-sandbox"), {"--port", "0"});
    const QString address = AwaitLine(sandbox, "listening on").section(' ', -1);
    if (display.isEmpty() || address.isEmpty()) {
        std::printf("Xvfb or the sandbox did not start; the window's figures are missing\n");
        return {};
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ':' + display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.general=true");
    environment.remove("QT_QUICK_BACKEND");
    Program game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(ProgramPath("kavo"), {"--server", "ws://" + address, "--api", "http://" + address, "--claim-api",
                                     "http://" + address, "--rpc", "http://" + address + "/rpc"});
    if (AwaitLine(sandbox, "began with").isEmpty()) {
        std::printf("The game in the window did not reach the sandbox; the window's figures are missing\n");
        return {};
    }
    const auto idle = [&] {
        // The screen settles first: the title's islands arrive, the hall zooms in.
        QThread::msleep(3000);
        const double before = ProcessorMilliseconds(game.processId());
        QThread::msleep(static_cast<unsigned long>(seconds * 1000));
        return (ProcessorMilliseconds(game.processId()) - before) / seconds;
    };
    const auto input = [&](const QStringList& commands) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(environment);
        xdotool.start("xdotool", commands);
        xdotool.waitForFinished(PatienceMs);
    };
    const auto click = [&](const QString& control) {
        const QPoint point = player.Locate(control).toPoint();
        input({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
        player.Tap(control);
        QThread::msleep(500);
    };
    const double title = idle();
    click("Play");
    player.Wait(1);
    QThread::msleep(1000);
    for (const auto& [field, text] : {std::pair<QString, QString>{"user name", "alice"}, {"password", Password}}) {
        click(field);
        input({"type", text});
        player.Type(field, text);
    }
    click("Sign in");
    if (AwaitLine(sandbox, "logged in").isEmpty()) {
        std::printf("The game in the window did not sign in; the hall's figure is missing\n");
        return {title, 0};
    }
    const double hall = idle();
    std::printf("renderer in the window: %s\n",
                game.readAll().contains("backend software") ? "the software scene graph" : "OpenGL");
    AwaitHall();
    player.Wait(2);
    return {title, hall};
}

void PlaySession::Launch() {
    // In play the sandbox is a process of its own. Here it shares the game's, and its record of what it received, which
    // only tests read, would be counted as the game's memory.
    box.KeepRecord(false);
    Connect();
    player.Wait(2);
}

double PlaySession::Begin() {
    // The last of the four loads is held back, and handed over here, so that its moment is known.
    box.AnswerNext("GET_LIST_TREE", {});
    SendLoginForm("alice");
    player.Wait(1);
    Receive(R"({"id":"GET_LIST_TREE","data":[]})");
    const double lastReply = Clock::Time();
    // Game time to the frame that opens the hall, and the processor time of that frame, drawing included.
    double openingFrame = 0;
    while (Clock::Time() - lastReply < 10) {
        const Stopwatch stopwatch;
        Step();
        if (IsOpen(UIId::MainHallWindow)) {
            player.Window().Draw();
            openingFrame = stopwatch.Milliseconds() / 1000;
            break;
        }
    }
    const double sinceReply = Clock::Time() - lastReply + openingFrame;
    AwaitHall();
    player.Wait(2);
    return sinceReply;
}

double PlaySession::IdleCost(double seconds) {
    _drawsOnlyChanges = true;
    const std::vector<FrameCost> frames = Record([&] { player.Wait(seconds); });
    _drawsOnlyChanges = false;
    double milliseconds = 0;
    for (const FrameCost& frame : frames) {
        milliseconds += frame.whole;
    }
    return milliseconds / seconds;
}

double PlaySession::RepaintStillHall(int times) {
    // A fixed yardstick: every picture drawn by itself, so that no picture that a group put together and kept can
    // cheapen it. The first repaint, which paints the parts that groups held, does not move the median.
    GraphicGroup::DrawApart(true);
    std::vector<double> repaints;
    for (int repaint = 0; repaint < times; ++repaint) {
        const Stopwatch stopwatch;
        player.Window().Repaint();
        repaints.push_back(stopwatch.Milliseconds());
    }
    GraphicGroup::DrawApart(false);
    // The groups put together again, so that the next scene's first frame does not pay for it.
    player.Window().Draw();
    std::ranges::nth_element(repaints, repaints.begin() + times / 2);
    return repaints[times / 2];
}

std::vector<FrameCost> PlaySession::WatchHall(double seconds) {
    return Record([&] { player.Wait(seconds); });
}

std::vector<Opening> PlaySession::OpenEveryScreen() {
    std::set<UIId> seen;
    const auto noteOpen = [&] {
        for (const UIId screen : ActiveUIs::UIs()) {
            seen.insert(screen);
        }
    };
    noteOpen();
    std::vector<Opening> openings;
    for (const UIId screen : EveryScreen()) {
        // Only a first opening makes the screen.
        if (seen.contains(screen)) {
            continue;
        }
        constexpr int Patience = 50;
        const Stopwatch stopwatch;
        UIRequest{UIAction::Open, screen}.SendRequest();
        double milliseconds = stopwatch.Milliseconds();
        // Until the frame that shows it has been drawn.
        const std::vector<FrameCost> frames = Record([&] {
            for (int frame = 0; frame == 0 || (frame < Patience && !IsOpen(screen)); ++frame) {
                Step();
            }
        });
        for (const FrameCost& frame : frames) {
            milliseconds += frame.whole;
        }
        if (IsOpen(screen)) {
            openings.push_back({screen, milliseconds});
        }
        noteOpen();
        player.Wait(0.1);
        UIRequest{UIAction::Close, screen}.SendRequest();
        player.Wait(0.1);
    }
    Settle();
    BackToHall();
    return openings;
}

std::vector<FrameCost> PlaySession::FightBoss() {
    player.Tap("Arena");
    player.Tap("Battle");
    player.WaitFor("Boss battle");
    std::vector<FrameCost> frames = Record([&] {
        player.Tap("fight boss");
        PlayToTheScores();
    });
    BackToHall();
    return frames;
}

void PlaySession::OpenHeroes() {
    player.Tap("Heroes");
    player.Wait(1);
}

void PlaySession::ReceiveRoster(const QByteArray& frame) {
    Receive(frame);
    GameTest::Step();
    player.Window().LayOut();
}

std::vector<FrameCost> PlaySession::FlickThroughHeroes(int heroes) {
    Command(QString("heroes %1").arg(heroes));
    OpenHeroes();
    auto& list = Find<RecyclingList>("heroes");
    const QRectF rect = list.mapRectToItem(Scene::Root(), list.boundingRect());
    const QPointF reach(0, rect.height() / 3);
    std::vector<FrameCost> frames = Record([&] {
        constexpr int Flicks = 12;
        for (int flick = 0; flick < Flicks; ++flick) {
            player.Flick(rect.center() + reach, rect.center() - reach);
            player.Wait(1);
        }
    });
    if (list.Count() < heroes) {
        throw std::runtime_error("the list shows fewer heroes than the player has");
    }
    BackToHall();
    return frames;
}

void PlaySession::FightBosses(int battles) {
    _frameTime = 0.1;
    player.Tap("Arena");
    player.Tap("Battle");
    player.WaitFor("Boss battle");
    for (int battle = 0; battle < battles; ++battle) {
        Command("energy 100");
        player.Tap(battle == 0 ? "fight boss" : "next battle");
        PlayToTheScores();
    }
    BackToHall();
    _frameTime = FrameTime;
}

qsizetype PlaySession::LiveHandlers() {
    return Bus::LiveHandlerCount();
}

void PlaySession::Step() {
    box.Tick();
    WaitForQuiet();
    // What the game's event loop does between frames, and a test's pumping does not: objects that Qt Quick let go of
    // with deleteLater go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Stopwatch stopwatch;
    Game::Current().Step(_frameTime);
    if (_recording) {
        const double work = stopwatch.Milliseconds();
        // Laying out is what asks for a drawing.
        player.Window().LayOut();
        if (!_drawsOnlyChanges || player.Window().HasChanged()) {
            player.Window().Draw();
        }
        _recording->push_back({work, stopwatch.Milliseconds()});
    }
}

void PlaySession::PlayToTheScores() {
    const auto until = [&](const std::function<bool()>& condition, double seconds, const char* what) {
        if (!RunUntil(condition, seconds)) {
            throw std::runtime_error(std::string("waited in vain for ") + what);
        }
    };
    constexpr int Rounds = 10;
    for (int round = 0; round < Rounds; ++round) {
        until([] { return IsOpen(UIId::SelectCardPanel) || IsOpen(UIId::PvPResultStatus); }, 60, "a hand of cards");
        if (!IsOpen(UIId::SelectCardPanel)) {
            break;
        }
        // The highest card of the hand, which shrinks as the rounds go by.
        player.Wait(0.5);
        for (int card = 5; card >= 1; --card) {
            if (const QString name = QString("card %1").arg(card); player.CanTap(name)) {
                player.Tap(name);
                break;
            }
        }
        player.Tap("play card");
        until([] { return !IsOpen(UIId::SelectCardPanel); }, 10, "the card played");
    }
    until([] { return IsOpen(UIId::PvPResultStatus); }, 90, "the result");
    player.Tap("continue");
    until([] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5,
          "the reward or the scores");
    if (IsOpen(UIId::PvpBattleRewardPopup)) {
        player.Tap("scores");
    }
    until([] { return IsOpen(UIId::PvpBattleResultPopup); }, 5, "the scores");
}

void PlaySession::BackToHall() {
    constexpr int Attempts = 20;
    for (int attempt = 0; attempt < Attempts && !(IsOpen(UIId::MainHallWindow) && player.CanTap("settings"));
         ++attempt) {
        if (player.CanTap("to hall")) {
            player.Tap("to hall");
        } else {
            player.PressBack();
        }
        player.Wait(0.6);
    }
    if (!IsOpen(UIId::MainHallWindow)) {
        throw std::runtime_error("the way back to the hall is lost");
    }
    player.Wait(1);
}

std::vector<FrameCost> PlaySession::Record(const std::function<void()>& play) {
    // Frames that were not recorded were not drawn either: the first frame would otherwise draw all that changed since,
    // a screen's first opening among it, which has a row of its own.
    player.Window().Draw();
    std::vector<FrameCost> frames;
    _recording = &frames;
    try {
        play();
    } catch (...) {
        _recording = nullptr;
        throw;
    }
    _recording = nullptr;
    return frames;
}

} // namespace kavo
