#pragma once

#include "battle/records/ChatInGame.h"
#include "battle/records/RoundRecords.h"
#include "battle/services/BattleScreenHandlers.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Announces each stage of the fight.
class StartPhaseServerService : public ServerService<StartPhaseServerService, StartPhaseResponse, NoPlayerState,
                                                     ScreenHandlerOf<StartPhaseScreenHandler>> {
public:
    StartPhaseServerService() : ServerService(EventName::Server::StartPhase) {}

private:
    void OnReply(Reply& reply) override;
};

/// Keeps the cards of the round, from which the card panel counts down.
class StartRoundServerService : public ServerService<StartRoundServerService, StartRoundResponse, NoPlayerState,
                                                     ScreenHandlerOf<StartRoundScreenHandler>> {
public:
    StartRoundServerService() : ServerService(EventName::Server::StartRound) {}

private:
    void OnReply(Reply& reply) override;
};

/// Plays the player's card of the round.
class SelectCardServerService
    : public ServerService<SelectCardServerService, QString, NoPlayerState, ScreenHandlerOf<SelectCardScreenHandler>> {
public:
    SelectCardServerService() : ServerService(EventName::Server::SelectCard) {}

    static void SendRequest(int cardIndex) { SendAndWait(SelectCardRequest{cardIndex}); }

private:
    void OnReply(Reply& reply) override;
};

/// Sends an emotion, and keeps the last one that either player sent.
class ChatInGameServerService : public ServerService<ChatInGameServerService, ChatInGameResponse> {
public:
    ChatInGameServerService() : ServerService(EventName::Server::ChatInGame) {}

    static void SendRequest(const ChatInGameRequest& request) { Send(request); }
};

/// Plays the rest of a PvE battle unseen. Nothing in the client asks for it.
class SkipGameService : public ServerService<SkipGameService, QString> {
public:
    SkipGameService() : ServerService(EventName::Server::SkipGame) {}

    static void SendRequest() { Send(); }
};

} // namespace kavo
