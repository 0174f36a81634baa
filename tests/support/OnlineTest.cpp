/*
 * Joins the game under test to a sandbox over loopback sockets and keeps the two in step. Each
 * `Step` ticks the sandbox, waits until the sockets have delivered everything, and only then plays
 * the game's frame. To know when that is, `WaitForQuiet` compares the frames and sockets counted
 * by the game, the sandbox and the scripted rivals. `Settle` builds on this and plays frames until
 * one passes without traffic.
 */
#include "support/OnlineTest.h"

#include "core/settings/Settings.h"
#include "engine/net/Traffic.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "login/account/LoginByPasswordServerService.h"
#include "login/account/LoginServerService.h"
#include "net/link/WebSocketController.h"

#include <QDeadlineTimer>

namespace kavo {

OnlineTest::OnlineTest() : box(1, Clock::UtcNow) {
    EXPECT_TRUE(box.Listen());
    // The sandbox has to be listening by now, since the addresses set here contain its port.
    PrepareRun();
}

void OnlineTest::PrepareRun() {
    const QString web = Format("http://127.0.0.1:{0}", box.Port());
    Settings::Apply(
        {.server = Format("ws://127.0.0.1:{0}", box.Port()), .serverUrl = web, .claimApi = web, .rpc = web + "/rpc"});
    _isLaunched = false;
    _isWaitPanelUp = false;
    Bus::Subscribe(EventName::UI::RequestScreen, nullptr, [this] {
        if (const auto request = Bus::DataOr<UIRequest>(EventName::UI::RequestScreen);
            request.id == UIId::DelayResponsePanel) {
            _isWaitPanelUp = request.action == UIAction::Open;
        }
    });
}

void OnlineTest::Launch() {
    // `exchange` returns the old flag while setting it, so the scene is instantiated once in each
    // run however often this is called.
    if (!std::exchange(_isLaunched, true)) {
        Scene::Instantiate(SceneName(), Scene::Root());
        Step();
    }
}

void OnlineTest::Connect() {
    Launch();
    // The first link of a run opens by itself; a later one has to be asked for.
    if (PerGame<Traffic>().socketsClosed > 0 && !WebSocketController::Instance()->IsOpen()) {
        WebSocketController::Instance()->Connect();
    }
    ASSERT_TRUE(RunUntil([] { return WebSocketController::Instance()->IsOpen(); }));
    Settle();
}

void OnlineTest::LogIn(const QString& name) {
    Connect();
    LoginByPasswordServerService::SendRequest(LoginByHashMasterPasswordRequest(name, "secret"));
    Settle();
    ASSERT_TRUE(LoginServerService::IsLoggedIn()) << LoginServerService::Response().error.toStdString();
}

void OnlineTest::Step() {
    box.Tick();
    WaitForQuiet();
    GameTest::Step();
}

void OnlineTest::Restart() {
    WaitForQuiet();
    GameTest::Restart();
    // The count of ended sockets is never negative, so -1 makes the next wait see a change and
    // accept the frame difference it finds as the new normal.
    _socketsEnded = -1;
    PrepareRun();
}

void OnlineTest::Settle() {
    constexpr int LongestExchange = 100;
    const Traffic& traffic = PerGame<Traffic>();
    for (int frames = 0; frames < LongestExchange; ++frames) {
        WaitForQuiet();
        // This must be a copy: `traffic` is a reference whose counts change during the step.
        const Traffic before = traffic;
        Step();
        if (traffic == before) {
            return;
        }
    }
    FAIL() << "The client and the sandbox never stop talking";
}

void OnlineTest::Receive(const QByteArray& frame) {
    Launch();
    WebSocketController::Receive(frame);
}

void OnlineTest::Command(const QString& line) {
    WaitForQuiet();
    EXPECT_EQ(box.Command(line), "ok");
    Settle();
}

ScriptedPlayer& OnlineTest::AddRival() {
    // A list leaves its elements where they are as it grows, so references handed out earlier stay
    // valid.
    return _rivals.emplace_back(box.Port());
}

// Waits until no connection or request is pending, both sides agree on the open sockets, and no
// frames are missing beyond those already written off.
void OnlineTest::WaitForQuiet() {
    const Traffic& traffic = PerGame<Traffic>();
    const auto socketsEnded = [&] { return traffic.socketsClosed + std::ssize(_rivals) - ConnectedRivals(); };
    QDeadlineTimer patience(QDeadlineTimer::Forever);
    const bool isQuiet = PumpUntil([&] {
        if (traffic.socketsConnecting > 0 || traffic.requestsPending > 0 ||
            box.OpenSockets() != traffic.socketsOpen + ConnectedRivals()) {
            return false;
        }
        // Frames can be lost for good only when a socket ends, so only then does the wait get a
        // time limit. If two frames vanish with a socket, the difference stays 2, the 100 ms run
        // out, and 2 becomes the accepted `_framesLost`.
        if (patience.isForever() && socketsEnded() != _socketsEnded) {
            patience.setRemainingTime(std::chrono::milliseconds(100));
        }
        return FramesMissing() == _framesLost || patience.hasExpired();
    });
    if (!isQuiet) {
        throw std::runtime_error("The network does not come to rest");
    }
    _framesLost = FramesMissing();
    _socketsEnded = socketsEnded();
}

OnlineTest::Imbalance OnlineTest::FramesMissing() const {
    const Traffic& traffic = PerGame<Traffic>();
    // Both differences are sent minus received. The sandbox's totals include the rivals: if it
    // sent 7, the game read 4 and a rival 3, then 7 - 4 - 3 = 0 are missing.
    Imbalance missing{traffic.framesSent - box.FramesReceived(), box.FramesSent() - traffic.framesReceived};
    for (const ScriptedPlayer& rival : _rivals) {
        missing.towardServer += rival.FramesSent();
        missing.towardClients -= rival.FramesReceived();
    }
    return missing;
}

qint64 OnlineTest::ConnectedRivals() const {
    return std::ranges::count_if(_rivals, &ScriptedPlayer::IsConnected);
}

} // namespace kavo
