#include "net/link/ReplyWaits.h"

#include "core/events/EventName.h"
#include "core/settings/Settings.h"
#include "core/utils/KLogger.h"
#include "engine/bus/Bus.h"
#include "engine/core/Game.h"
#include "engine/time/Clock.h"
#include "net/link/ServerFrame.h"
#include "net/routing/NetworkApiManager.h"
#include "ui/feedback/ToastData.h"
#include "ui/flow/ActiveUIs.h"
#include "ui/flow/UIRequest.h"

namespace kavo {
namespace {

namespace Server = EventName::Server;

/// What the server sends of its own accord, besides or instead of an answer. A new notice joins by a line.
const QSet<QString>& Notices() {
    static const QSet<QString> notices{
        Server::Ping,
        Server::Info,
        Server::Disconnect,
        Server::UpdateEnergy,
        Server::TokenHasChanged,
        Server::HeroHasChanged,
        Server::BreedingHero,
        Server::BreedingCancel,
        Server::BreedingSuccess,
        Server::FusionHero,
        Server::FusionCancel,
        Server::FusionSuccess,
        Server::CancelPlayPvp,
        Server::StartGame,
        Server::StartPhase,
        Server::StartRound,
        Server::AttackBoss,
        Server::ChatInGame,
        Server::EndGame,
        Server::LeaveArena,
        Server::CancelGame,
        Server::DepositToken,
        Server::WithDrawToken,
        Server::WithDrawTokenCancel,
        Server::WithDrawTokenSuccess,
        Server::WinLottery,
        Server::TreeHasChanged,
        Server::BuyTreeCancel,
    };
    return notices;
}

/// The frames of one battle, which mean nothing to a player who has left it.
const QSet<QString>& BattleFrames() {
    static const QSet<QString> frames{
        Server::StartGame,  Server::StartPhase, Server::StartRound, Server::SelectCard, Server::AttackBoss,
        Server::ChatInGame, Server::EndGame,    Server::LeaveArena, Server::CancelGame,
    };
    return frames;
}

/// A leaving is told by its END_GAME, which follows it: the LEAVE_ARENA itself ends nothing.
bool EndsBattle(const QString& id) {
    return id == Server::EndGame;
}

/// What may come before a battle has begun: its start, or its end when a search ends in nothing.
bool MayPrecedeStart(const QString& id) {
    return id == Server::StartGame || id == Server::CancelGame || EndsBattle(id);
}

bool StartsBattle(const QString& id) {
    return id == Server::PlayPve || id == Server::PlayPvp;
}

/// Where in its battle a phase, a hand or a hit belongs.
struct BattleStep {
    int phaseIndex = 0;
    int roundIndex = 0;
    KAVO_JSON(phaseIndex, roundIndex)
};

} // namespace

ReplyWaits::ReplyWaits() {
    // An ended link will answer nothing.
    for (const QString& event : {Server::Stopped, Server::Disconnect}) {
        Bus::Subscribe(event, nullptr, [this] { Forget(); });
    }
}

ReplyWaits& ReplyWaits::Instance() {
    return PerGame<ReplyWaits>();
}

void ReplyWaits::Sent(const QString& id) {
    ReplyWaits& self = Instance();
    if (StartsBattle(id)) {
        self._battle = Battle::Asked;
        self._steps = {};
    }
    if (!Notices().contains(id)) {
        ++self._unanswered[id];
    }
}

bool ReplyWaits::Admits(const QString& id) {
    ReplyWaits& self = Instance();
    if (BattleFrames().contains(id)) {
        // A battle begins once: a second start is none that the player asked for, and would charge it again.
        const bool isHeard = self._battle == Battle::Asked ? MayPrecedeStart(id)
                                                           : self._battle == Battle::Running && id != Server::StartGame;
        if (!isHeard) {
            if (self._unanswered.value(id) > 0) {
                --self._unanswered[id];
            }
            KLogger::LogLog("Let fall a frame of no battle that the player is in: " + id);
            return false;
        }
    }
    if (Notices().contains(id)) {
        return true;
    }
    if (self._unanswered.value(id) <= 0) {
        KLogger::LogLog("Let fall an answer that nothing asked for: " + id);
        return false;
    }
    --self._unanswered[id];
    if (self._late.value(id) > 0) {
        --self._late[id];
        KLogger::LogLog("Let fall an answer that came too late: " + id);
        // What was sent for it is answered, so that the next answer is not taken for it.
        Bus::Emit(EventName::Client::AnswerLetFall, id);
        return false;
    }
    return true;
}

bool ReplyWaits::Admits(const ServerFrame& frame) {
    if (!Admits(frame.id)) {
        return false;
    }
    Steps& steps = Instance()._steps;
    if (frame.id == Server::CancelGame) {
        // The opponent leaves once.
        return !std::exchange(steps.isLeft, true);
    }
    const bool isStep =
        frame.id == Server::StartPhase || frame.id == Server::StartRound || frame.id == Server::AttackBoss;
    if (!isStep || !IsInBattle()) {
        return true;
    }
    // A step that cannot be placed, a refusal among them, goes on as it is: its own service reads it.
    const MessageResponse<BattleStep> step = frame.Read<BattleStep>();
    if (step.IsError()) {
        return true;
    }
    const auto admitIfLater = [&](int index, int last, int& kept) {
        if (index == 0) {
            return true;
        }
        if (index <= last) {
            KLogger::LogLog(
                QString("Let fall a step of the battle that came again or too late: %1 %2").arg(frame.id).arg(index));
            return false;
        }
        kept = index;
        return true;
    };
    if (frame.id == Server::StartPhase) {
        return admitIfLater(step.data.phaseIndex, steps.phase, steps.phase);
    }
    if (frame.id == Server::StartRound) {
        return admitIfLater(step.data.roundIndex, std::max(steps.round, steps.hit), steps.round);
    }
    return admitIfLater(step.data.roundIndex, steps.hit, steps.hit);
}

void ReplyWaits::Routed(const ServerFrame& frame) {
    ReplyWaits& self = Instance();
    const QString& id = frame.id;
    if (self._battle == Battle::None) {
        return;
    }
    // Not every service that reads a battle's asking is listed, so a refusal of it is known by its frame.
    const bool isError =
        NetworkApiManager::IsErrorReply(id) || (StartsBattle(id) && !frame.error.value_or("").isEmpty());
    // A search called off, or ended by the server, and a battle refused with no other asked for, leave nothing to
    // begin: a start or an end that comes after them is none that the player asked for.
    const bool isAskOver = (id == Server::CancelPlayPvp && !isError) ||
                           (StartsBattle(id) && isError && self._unanswered.value(Server::PlayPve) <= 0 &&
                            self._unanswered.value(Server::PlayPvp) <= 0);
    if (self._battle == Battle::Asked && isAskOver) {
        self._battle = Battle::None;
        return;
    }
    // Only a readable start or end moves the battle on: a garbled one is no news of it.
    if (isError) {
        return;
    }
    if (id == Server::StartGame) {
        self._battle = Battle::Running;
    } else if (EndsBattle(id)) {
        self._battle = Battle::None;
    }
}

void ReplyWaits::Begin(const QString& id, double seconds) {
    ReplyWaits& self = Instance();
    self._waits.take(id).Stop();
    self._waits.insert(id, Scheduler::After(nullptr, seconds, [id] { Instance().Expire(id); }));
    UIRequest::ShowDelayPanel.SendRequest();
}

void ReplyWaits::End(const QString& id) {
    ReplyWaits& self = Instance();
    self._waits.take(id).Stop();
    self.LowerPanelIfIdle();
}

void ReplyWaits::Abandon(const QString& id) {
    ReplyWaits& self = Instance();
    if (!self._waits.contains(id)) {
        return;
    }
    self._waits.take(id).Stop();
    if (!Notices().contains(id)) {
        ++self._late[id];
    }
    self.LowerPanelIfIdle();
}

void ReplyWaits::GiveUp(const QString& id) {
    ReplyWaits& self = Instance();
    self._waits.take(id).Stop();
    if (!Notices().contains(id)) {
        self._late[id] = self._unanswered.value(id);
    }
    self.LowerPanelIfIdle();
}

void ReplyWaits::Resume(const QString& id) {
    Instance()._late.remove(id);
}

bool ReplyWaits::IsWaiting(const QString& id) {
    return Instance()._waits.contains(id);
}

void ReplyWaits::SentByTap(const QString& id, const QString& frame) {
    Instance()._taps.insert(id, {frame, Clock::Time()});
}

bool ReplyWaits::IsRepeatedTap(const QString& id, const QString& frame) {
    const ReplyWaits& self = Instance();
    const auto tap = self._taps.find(id);
    return tap != self._taps.end() && tap->first == frame && self._unanswered.value(id) > self._late.value(id) &&
           Clock::Time() - tap->second < Settings::Current().waits.reply;
}

void ReplyWaits::AbandonBattle() {
    ReplyWaits& self = Instance();
    self._battle = Battle::None;
    for (const QString& id : BattleFrames()) {
        self._waits.take(id).Stop();
    }
    self.LowerPanelIfIdle();
}

void ReplyWaits::ForgetLink() {
    Instance().Forget();
}

void ReplyWaits::Forget() {
    for (Job& wait : _waits) {
        wait.Stop();
    }
    _waits.clear();
    _unanswered.clear();
    _late.clear();
    _taps.clear();
    _battle = Battle::None;
    _steps = {};
}

void ReplyWaits::Expire(const QString& id) {
    if (!_waits.contains(id)) {
        return;
    }
    KLogger::LogLog("No answer in time to " + id);
    _waits.remove(id);
    if (ActiveUIs::IsActive(UIId::LoadingPanel)) {
        // The loads after a login have a bound of their own, past which the loading screen offers a way on.
        LowerPanelIfIdle();
        Bus::Emit(EventName::Client::WaitTimedOut, id);
        return;
    }
    if (id == Server::StartGame || StartsBattle(id)) {
        // The battle was granted and never began; if it begins now, the player is no longer there for it.
        _battle = Battle::None;
    }
    if (!Notices().contains(id)) {
        ++_late[id];
    }
    LowerPanelIfIdle();
    ToastData{TooLong, ToastLevel::Danger}.Show();
    Bus::Emit(EventName::Client::WaitTimedOut, id);
}

void ReplyWaits::LowerPanelIfIdle() const {
    if (_waits.isEmpty()) {
        UIRequest::HideDelayPanel.SendRequest();
    }
}

} // namespace kavo
