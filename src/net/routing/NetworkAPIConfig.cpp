/*
 * Fills the list of services that NetworkApiManager works from. When it is created, the manager
 * walks the list once and files each service under its APIName; a frame whose id is found there
 * goes to that service, and the command's event is then emitted without data. A service that is
 * not listed gets no frame from that router and cannot be found by GetAPI. The list holds plain
 * pointers to shared instances and owns none of them.
 */
#include "net/routing/NetworkAPIConfig.h"

#include "battle/services/AttackBossServerService.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/InGameServices.h"
#include "battle/services/PlayServices.h"
#include "battle/services/StartGameServerService.h"
#include "battle/skipall/SkipAllGameServerService.h"
#include "energy/capacity/UpgradeEnergyServerService.h"
#include "heroes/breeding/BreedingServices.h"
#include "heroes/fusion/FusionServices.h"
#include "inventory/services/CalculateMysteryChestRateServerService.h"
#include "inventory/services/GetLogMysteryChestServerService.h"
#include "inventory/services/LoadInventoryServerService.h"
#include "inventory/services/LuckyPointServices.h"
#include "inventory/services/OpenMysteryChestServerService.h"
#include "inventory/services/PvpKeyServices.h"
#include "login/account/LoginByPasswordServerService.h"
#include "lottery/services/GetLogLotteryServerService.h"
#include "lottery/services/GetLotteryDetailServerService.h"
#include "lottery/services/GetLotteryResultByDateServerService.h"
#include "lottery/services/WinLotteryServerService.h"
#include "net/services/GetLatestClientReleaseServerService.h"
#include "net/services/ServerMaintainServerService.h"
#include "trees/services/GetListTreeServerService.h"
#include "trees/services/TreeActivationServices.h"
#include "trees/services/TreeCareServices.h"
#include "trees/services/TreeNoticeServices.h"
#include "wallet/logs/GetLogPvpServerService.h"

namespace kavo {

// Runs while NetworkApiManager is being built, since the manager holds this struct as a member, so
// the list is complete before OnCreated reads it.
NetworkAPIConfig::NetworkAPIConfig() {
    // Each APIName should appear once: a second service with the same name takes the first one's
    // place in the manager's table, and a fault is reported. Order means nothing to frames, which
    // are looked up by id, but GetAPI returns the first entry that casts to the type asked for. A
    // service derived from another listed one therefore belongs after it, or a search for the base
    // type would find the derived one.
    services = {
        // Link and login
        &GetLatestClientReleaseServerService::Instance(),
        &ServerMaintainServerService::Instance(),
        &LoginByPasswordServerService::Instance(),

        // Heroes
        &FusionSuccessServerService::Instance(),
        &BreedingSuccessServerService::Instance(),

        // Battles
        &PlayPvpServerService::Instance(),
        &CancelPlayPvpServerService::Instance(),
        &StartGameServerService::Instance(),
        &StartRoundServerService::Instance(),
        &SelectCardServerService::Instance(),
        &AttackBossServerService::Instance(),
        &EndGameServerService::Instance(),
        &CancelGameServerService::Instance(),

        // PvP seasons
        &SkipAllGameServerService::Instance(),

        // Inventory and chests
        &LoadInventoryServerService::Instance(),
        &GetMysteryChestInfoServerService::Instance(),
        &CalculateMysteryChestRateServerService::Instance(),
        &OpenMysteryChestServerService::Instance(),
        &ClaimMysteryChestLuckyPointServerService::Instance(),
        &GetLogMysteryChestServerService::Instance(),
        &ConvertPvpKeyToRewardServerService::Instance(),

        // Lottery
        &GetLotteryDetailServerService::Instance(),
        &GetLotteryResultByDateServerService::Instance(),
        &GetLogLotteryServerService::Instance(),
        &WinLotteryServerService::Instance(),

        // Trees
        &GetListTreeServerService::Instance(),
        &ActiveTreeServerService::Instance(),
        &InactiveTreeServerService::Instance(),
        &WateringTreeServerService::Instance(),
        &FertilizingTreeServerService::Instance(),
        &RestoreDyingTreeServerService::Instance(),
        &HarvestTreeFruitServerService::Instance(),
        &TreeHasChangedServerService::Instance(),
        &BuyTreeCancelServerService::Instance(),

        // Energy and nation
        &UpgradeEnergyServerService::Instance(),

        // Wallet
        &GetLogPvpServerService::Instance(),
    };
}

} // namespace kavo
