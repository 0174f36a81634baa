#pragma once

#include "battle/records/RoundRecords.h"
#include "battle/services/BattleScreenHandlers.h"
#include "net/services/ServerService.h"

namespace kavo {

/// The scene's: the whole frame that stands for the refusal of a battle without a main hero.
struct PveRefusalFrame {
    QString playerPveChooseHeroError;
};

/// Asks for a battle against the server's bot, once the player has a main hero.
class PlayPveServerService : public ServerService<PlayPveServerService, QString, NoPlayerState, PveRefusalFrame> {
public:
    PlayPveServerService() : ServerService(EventName::Server::PlayPve) {}

    /// Without a main hero in "BattleHeroes" nothing is sent, and the scene's refusal is played instead.
    static void SendRequest();

private:
    void OnReply(Reply& reply) override;
};

/// Searches for another player to fight, for the fee of a room.
class PlayPvpServerService
    : public ServerService<PlayPvpServerService, QString, NoPlayerState, ScreenHandlerOf<JoinPvpScreenHandler>> {
public:
    PlayPvpServerService() : ServerService(EventName::Server::PlayPvp) {}

    static void SendRequest(int numberTicket) { SendAndWait(PvpTicketRequest{numberTicket}); }

private:
    void OnReply(Reply& reply) override;
};

/// Ends a search; the server sends the same when it gives up.
class CancelPlayPvpServerService : public ServerService<CancelPlayPvpServerService, CancelPlayPvpResponse> {
public:
    CancelPlayPvpServerService() : ServerService(EventName::Server::CancelPlayPvp) {}

    static void SendRequest() { Send(); }
};

/// A battle that the server called off. Nothing is read from it; it only reaches the bus.
class CancelGameServerService : public ServerService<CancelGameServerService, QString> {
public:
    CancelGameServerService() : ServerService(EventName::Server::CancelGame) {}
};

} // namespace kavo
