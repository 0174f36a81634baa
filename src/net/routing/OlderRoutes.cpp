/*
 * Maps a command's id to a reader that turns its frame into the std::any that OlderRouter::Route
 * emits as the event's data. Some readers go through a service, which parses the reply and keeps
 * it; others read the record straight from the frame. An empty std::any means that no data event
 * is emitted, so the choice of helper decides what listeners hear of a reply without a payload.
 * The table is built on the first call and shared by the later ones.
 */
#include "net/routing/OlderRoutes.h"

#include "battle/records/EndGameResponse.h"
#include "battle/season/GetPvpContestDetailServerService.h"
#include "battle/season/SeasonChestServices.h"
#include "battle/services/InGameServices.h"
#include "battle/services/PlayServices.h"
#include "battle/tickets/BuyPvpTicketServerService.h"
#include "heroes/breeding/BreedingServices.h"
#include "heroes/fusion/FusionServices.h"
#include "heroes/restore/RestoreHeroLevelServerService.h"
#include "heroes/team/TeamServices.h"
#include "inventory/services/PvpKeyServices.h"
#include "login/account/GenNoneCodeServerService.h"
#include "login/account/LoginServerService.h"
#include "login/account/SetPasswordServerService.h"
#include "lottery/services/TicketServices.h"
#include "nation/SetNationServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/routing/ServerNotices.h"
#include "net/services/ServerServiceGroup.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"
#include "wallet/piggybank/RewardDayServices.h"
#include "wallet/tokens/TokenNotices.h"
#include "wallet/transactions/GetTransactionHistoryServerService.h"

namespace kavo {
namespace {

/// A value record is published even when the frame has none.
template <class T>
std::any PayloadOf(const MessageResponse<T>& reply) {
    // The empty std::any only holds back the data event; OlderRouter::Route still runs the
    // commands that wait for the reply and announces its error.
    return reply.HasPayload() ? std::any(reply.data) : std::any();
}

/// The service parses and keeps the reply, and its data is published.
template <class Service>
PayloadReader DataOf(ServiceRef<Service> service) {
    // The ServiceRef is captured by value, so the reader does not depend on the local group in
    // OlderRoutes that it was taken from. The service takes in the reply before PayloadOf judges
    // it, and so even when no event follows.
    return [service](const ServerFrame& frame) { return PayloadOf(service->DeserializeResponseMessage(frame)); };
}

/// The same, with the whole envelope published.
template <class Service>
PayloadReader EnvelopeOf(ServiceRef<Service> service) {
    // An envelope always fills the std::any, so the event goes out after a refusal too, and
    // listeners must check the envelope for an error before they use its data.
    return [service](const ServerFrame& frame) { return std::any(service->DeserializeResponseMessage(frame)); };
}

/// For a command without a service: the data is published and nothing is kept.
template <class T>
std::any PlainData(const ServerFrame& frame) {
    return PayloadOf(frame.Read<T>());
}

std::any EnergyUnlessRefused(const ServerFrame& frame) {
    const auto push = frame.Read<UpdateEnergyResponse>();
    // Both branches yield a record, so the event is emitted after a refusal as well, with a
    // default UpdateEnergyResponse in place of the frame's data.
    return push.IsError() ? UpdateEnergyResponse() : push.data;
}

} // namespace

const QHash<QString, PayloadReader>& OlderRoutes() {
    namespace Server = EventName::Server;
    constexpr ServerServiceGroup services{};
    // Keys are the ids as the server sends them, so each of the three logins needs a row of its
    // own, though they share one service and are announced under one name. If an id stood here
    // twice, the later row would win. Rows with their own lambda set their own rule:
    // GetPvpContestDetail publishes its data whether or not there is a payload, and HeroHasChanged
    // publishes a string without looking at the frame.
    static const QHash<QString, PayloadReader> routes = {
        // Link and login
        {Server::LoginByMetamask, DataOf(services.login)},
        {Server::LoginByPassword, DataOf(services.login)},
        {Server::LoginTesting, DataOf(services.login)},
        {Server::GenNoneCode, DataOf(services.genNoneCode)},
        {Server::VerifySignature, PlainData<VerifySignatureResponse>},
        {Server::SetPassword, DataOf(services.setPassword)},
        {Server::LoadGameConfig, DataOf(services.loadGameConfig)},
        {Server::Info, PlainData<ServerMaintainingResponse>},
        {Server::Disconnect, PlainData<DisconnectResponse>},
        {Server::UpdateEnergy, EnergyUnlessRefused},

        // Heroes
        {Server::GetListHero, [](const ServerFrame& frame) { return Roster().DeserializeResponseData(frame); }},
        {Server::SelectTeamHero, DataOf(services.selectHero)},
        {Server::CalculateHeroTeamPower, DataOf(services.calculateHeroTeamPower)},
        {Server::RestoreHeroLevel, DataOf(services.restoreHeroLevel)},
        {Server::HeroHasChanged, [](const ServerFrame&) { return QString(); }},
        {Server::FusionHero, DataOf(services.fusionHero)},
        {Server::FusionCancel, DataOf(services.fusionCancel)},
        {Server::BreedingHero, DataOf(services.breedingHero)},
        {Server::BreedingCancel, DataOf(services.breedingCancel)},

        // Battles
        {Server::JoinArena, PlainData<QString>},
        {Server::PlayPve, DataOf(services.playPve)},
        {Server::StartPhase, DataOf(services.startPhase)},
        {Server::ChatInGame, DataOf(services.chatInGame)},
        {Server::SkipGame, DataOf(services.skipGame)},
        {Server::LeaveArena, PlainData<EndGameResponse>},

        // PvP seasons
        {Server::GetPvpContestDetail,
         [service = services.getPvpContestDetail](const ServerFrame& frame) {
             // Also after a refusal, with the defaults.
             return std::any(service->DeserializeResponseMessage(frame).data);
         }},
        {Server::OpenPvpBoxRewardLeaderboard, EnvelopeOf(services.openPvpBoxRewardLeaderboard)},
        {Server::BuyPvpTicket, DataOf(services.buyPvpTicket)},

        // Inventory and chests
        {Server::OpenPvpBoxRewardEarnKey, EnvelopeOf(services.openPvpBox)},

        // Lottery
        {Server::BuyLotteryTicket, DataOf(services.buyLotteryTicket)},
        {Server::GetMyCurrentLotteryTicket, DataOf(services.getMyLotteryTicketToday)},
        {Server::CheckExistCurrentLotteryLuckyNumber, DataOf(services.checkExistLotteryLuckyNumberToday)},

        // Trees

        // Energy and nation
        {Server::SetNation, DataOf(services.setNation)},

        // Wallet
        {Server::DepositToken, DataOf(services.depositToken)},
        {Server::WithDrawToken, DataOf(services.withDrawToken)},
        {Server::WithDrawTokenCancel, DataOf(services.withDrawTokenCancel)},
        {Server::WithDrawTokenSuccess, DataOf(services.withDrawTokenSuccess)},
        {Server::TokenHasChanged, DataOf(services.tokenHasChanged)},
        {Server::GetTransactionHistory, DataOf(services.getTransactionHistory)},
        {Server::GetRewardHistoryAll, DataOf(services.getRewardHistoryAll)},
        {Server::GetRewardHistoryByDate, DataOf(services.getRewardHistoryByDate)},
        {Server::ClaimRewardByDate, DataOf(services.claimRewardByDate)},
    };
    // The table is const and static, so callers may keep the reference, and a route can be added
    // only in the list above.
    return routes;
}

} // namespace kavo
