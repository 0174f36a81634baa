#pragma once

#include "sandbox/Sandbox.h"
#include "support/GameTest.h"
#include "support/ScriptedPlayer.h"

#include <list>

namespace kavo {

/// A fresh game and a seeded sandbox on the same stepped clock, joined by real loopback sockets. Nothing is in flight
/// when a frame begins, so what one frame sends is answered in the next.
class OnlineTest : public GameTest {
protected:
    OnlineTest();

    /// The scene that `Launch` starts: by default the managers, without any screen.
    virtual QString SceneName() const { return "Managers"; }

    /// Each of these three does the ones before it where that is still to do.
    void Launch();
    void Connect();
    /// Logs in with the master password and plays on until the loads that follow are answered.
    void LogIn(const QString& name = "alice");

    void Step() override;
    void Restart() override;
    /// Plays frames until all that was sent is answered and handled, and nothing more follows from it.
    void Settle();

    /// Hands both routers a frame as if the server had sent it; it needs no link.
    void Receive(const QByteArray& frame);
    /// Runs a line of the sandbox's console, and settles.
    void Command(const QString& line);
    /// Another player on the sandbox, connected but not yet logged in.
    ScriptedPlayer& AddRival();

    /// What the last request about the wait panel asked for.
    bool IsWaitPanelUp() const { return _isWaitPanelUp; }
    /// Lets the loopback sockets carry all that was sent, so that a frame that follows reads it.
    void WaitForQuiet();

    sandbox::Sandbox box;

private:
    /// What the two sides' counts differ by; only a socket that ends can leave a difference for good.
    struct Imbalance {
        qint64 towardServer = 0;
        qint64 towardClients = 0;

        bool operator==(const Imbalance&) const = default;
    };

    void PrepareRun();
    Imbalance FramesMissing() const;
    qint64 ConnectedRivals() const;

    std::list<ScriptedPlayer> _rivals;
    Imbalance _framesLost;
    qint64 _socketsEnded = 0;
    bool _isLaunched = false;
    bool _isWaitPanelUp = false;
};

} // namespace kavo
