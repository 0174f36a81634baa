/*
 * A single timer measures the server's silence: each battle push listed here restarts it, and when
 * it runs out the notice appears. A valid end of the battle stops it, as do disabling and going
 * back. A push that comes after the notice hides it again and starts a new wait.
 */
#include "battle/hud/BattleStallNotice.h"

#include "core/events/EventName.h"
#include "core/settings/Settings.h"
#include "net/link/ReplyWaits.h"
#include "net/routing/NetworkApiManager.h"

namespace kavo {

void BattleStallNotice::OnCreated() {
    On(backButton, &Button::clicked, &BattleStallNotice::GoBack);
}

void BattleStallNotice::OnEnabled() {
    namespace Server = EventName::Server;
    for (const QString& push : {Server::StartGame, Server::StartPhase, Server::StartRound, Server::SelectCard,
                                Server::AttackBoss, Server::ChatInGame}) {
        ListenWhileEnabled(push, &BattleStallNotice::Heard);
    }
    // A garbled end, or one of a battle that the player did not fight, is no end: the newer router announces it too.
    ListenWhileEnabled(Server::EndGame, [this] {
        if (!NetworkApiManager::IsErrorReply(Server::EndGame)) {
            _silence.Stop();
        }
    });
    // The first wait starts with the screen, so a battle that never gets a push is noticed too.
    Heard();
}

void BattleStallNotice::OnDisabled() {
    _silence.Stop();
    SetActive(notice, false);
}

void BattleStallNotice::Heard() {
    SetActive(notice, false);
    // The old job is stopped before it is replaced; otherwise its Stall would still come due.
    _silence.Stop();
    _silence = After(Settings::Current().waits.battleSilence, &BattleStallNotice::Stall);
}

void BattleStallNotice::Stall() {
    UIRequestExtension::SendRequest(stallRequests);
    SetActive(notice, true);
}

void BattleStallNotice::GoBack() {
    _silence.Stop();
    SetActive(notice, false);
    ReplyWaits::AbandonBattle();
    UIRequestExtension::SendRequest(backRequests);
}

KAVO_REGISTER(BattleStallNotice)

} // namespace kavo

#include "moc_BattleStallNotice.cpp"
