#pragma once

#include "engine/time/Scheduler.h"

#include <QHash>
#include <QString>

namespace kavo {

class ServerFrame;

/// Keeps account of what the server owes the client: every command that left and is unanswered, and the waits that
/// the player sits through behind the wait panel. A wait lasts at most its bound; when that passes the panel goes
/// down, the player is told, and the answer that comes after it is let fall. So is an answer that nothing asked for,
/// so that a stray reply opens, sends and counts nothing.
class ReplyWaits {
public:
    ReplyWaits();

    static ReplyWaits& Instance();

    /// A new link owes nothing of the old one.
    static void ForgetLink();
    /// The command left over the link.
    static void Sent(const QString& id);
    /// Whether a frame that the link received goes on to the routers. The server answers in order.
    static bool Admits(const QString& id);
    /// The same, and within a battle a step of it that was heard already, or that a later step has overtaken, is let
    /// fall: a repeated hand, hit or phase would be dealt, counted or shown twice, and a hand for a round that has had
    /// its hit can no longer be played.
    static bool Admits(const ServerFrame& frame);
    /// The round of the last hand dealt in the battle that runs; 0 before its first.
    static int RoundDealt() { return Instance()._steps.round; }

    /// The frame that it admitted has been through both routers.
    static void Routed(const ServerFrame& frame);
    /// The player waits behind the wait panel for a frame with this id, for at most that many seconds.
    static void Begin(const QString& id, double seconds);
    /// The awaited frame came; the panel goes down once nothing else is awaited.
    static void End(const QString& id);
    /// Gives up a wait at once, without a word, so that its answer is let fall.
    static void Abandon(const QString& id);
    /// Gives up every answer of that id that is still owed, awaited or not, so that each is let fall when it comes.
    static void GiveUp(const QString& id);
    /// Hears again the answers of that id that were given up, as answers to the same request sent once more.
    static void Resume(const QString& id);
    static bool IsWaiting(const QString& id);

    /// A tap sent this frame. Whether the same frame, sent by a tap, still awaits its answer within the bound of a
    /// reply: a second tap on a control, or one during what the first started, must not claim, buy or spend twice.
    static void SentByTap(const QString& id, const QString& frame);
    static bool IsRepeatedTap(const QString& id, const QString& frame);

    /// The player has left the battle that runs, or never saw it begin. The frames of a battle are let fall but
    /// between the asking for one and its end.
    static void AbandonBattle();
    static bool IsInBattle() { return Instance()._battle == Battle::Running; }
    /// Whether a battle has been asked for, or searched, or runs, and has not yet ended.
    static bool IsBattleUnderWay() { return Instance()._battle != Battle::None; }

    /// What the player is told when a wait passes its bound.
    static inline const QString TooLong = "The server is taking too long to answer. Please try again.";

private:
    /// Whether the player has asked for a battle and not yet seen it end, and whether it has begun.
    enum class Battle { None, Asked, Running };

    void Forget();
    void Expire(const QString& id);
    void LowerPanelIfIdle() const;

    QHash<QString, int> _unanswered;
    QHash<QString, int> _late;
    QHash<QString, Job> _waits;
    /// The last frame that a tap sent of each command, and when.
    QHash<QString, std::pair<QString, double>> _taps;
    Battle _battle = Battle::None;
    /// How far the battle that runs has come, by the steps admitted.
    struct Steps {
        int phase = 0;
        int round = 0;
        int hit = 0;
        bool isLeft = false;
    } _steps;
};

} // namespace kavo
