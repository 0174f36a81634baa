/*
 * Gives code one place from which to reach the older router's services without including their
 * headers. Each member is an empty reference that looks its service up through PerGame when it is
 * used, so the group holds no pointers and can be a compile-time constant. Using a member needs
 * the complete service type, and so its header; naming it does not.
 */
#pragma once

#include "engine/core/Game.h"

namespace kavo {

/// Leads to the run's one service of a type; only code that follows it needs the service's header.
template <class Service>
struct ServiceRef {
    // Both operators are const yet give a mutable service, because NetworkService keeps the group
    // as a constexpr object, on which only const methods can be called.
    Service* operator->() const { return &PerGame<Service>(); }
    Service& operator*() const { return PerGame<Service>(); }
};

/// The services of the older router.
struct ServerServiceGroup {
    // Link and login
    ServiceRef<class GenNoneCodeServerService> genNoneCode;
    // Writing class inside the angle brackets also declares the type in this namespace, so the
    // service must be defined in kavo under the same name.
    ServiceRef<class GetLatestClientReleaseServerService> getLatestClientRelease;
    ServiceRef<class LoadGameConfigServerService> loadGameConfig;
    ServiceRef<class LoginServerService> login;
    ServiceRef<class SetPasswordServerService> setPassword;

    // Heroes
    ServiceRef<class GetHeroListServerService> getHeroList;
    ServiceRef<class SelectHeroServerService> selectHero;
    ServiceRef<class CalculateHeroTeamPowerServerService> calculateHeroTeamPower;
    ServiceRef<class RestoreHeroLevelServerService> restoreHeroLevel;
    ServiceRef<class FusionHeroServerService> fusionHero;
    ServiceRef<class FusionCancelServerService> fusionCancel;
    ServiceRef<class BreedingHeroServerService> breedingHero;
    ServiceRef<class BreedingCancelServerService> breedingCancel;

    // Battles
    ServiceRef<class PlayPveServerService> playPve;
    ServiceRef<class StartPhaseServerService> startPhase;
    ServiceRef<class StartRoundServerService> startRound;
    ServiceRef<class SelectCardServerService> selectCard;
    ServiceRef<class ChatInGameServerService> chatInGame;
    ServiceRef<class SkipGameService> skipGame;

    // PvP seasons
    ServiceRef<class GetPvpContestDetailServerService> getPvpContestDetail;
    // A different type from the one behind openPvpBox, and so a different instance.
    ServiceRef<class OpenPvpBoxRewardLeaderboardServerService> openPvpBoxRewardLeaderboard;
    ServiceRef<class BuyPvpTicketServerService> buyPvpTicket;

    // Inventory and chests
    ServiceRef<class OpenPvpBoxRewardEarnKeyServerService> openPvpBox;

    // Lottery
    ServiceRef<class BuyLotteryTicketServerService> buyLotteryTicket;
    ServiceRef<class GetMyLotteryTicketTodayServerService> getMyLotteryTicketToday;
    ServiceRef<class CheckExistLotteryLuckyNumberTodayServerService> checkExistLotteryLuckyNumberToday;

    // Trees

    // Energy and nation
    ServiceRef<class SetNationServerService> setNation;

    // Wallet
    ServiceRef<class DepositTokenSererService> depositToken;
    // The spelling must match the class's definition exactly. Another spelling would still compile
    // here, as a new incomplete type, and fail only where the member is used.
    ServiceRef<class WithDrawTokenSererService> withDrawToken;
    ServiceRef<class WithDrawTokenCancelSererService> withDrawTokenCancel;
    ServiceRef<class WithDrawTokenSuccessSererService> withDrawTokenSuccess;
    ServiceRef<class TokenHasChangedServerService> tokenHasChanged;
    ServiceRef<class GetTransactionHistoryServerService> getTransactionHistory;
    ServiceRef<class GetRewardHistoryAllServerService> getRewardHistoryAll;
    ServiceRef<class GetRewardHistoryByDateServerService> getRewardHistoryByDate;
    ServiceRef<class ClaimRewardByDateServerService> claimRewardByDate;
};

} // namespace kavo
