/*
 * Pins down the exact JSON text that the client puts on the link for each command in a table. A
 * row pairs the expected frame with a function that makes the client send it; the single test logs
 * in once, runs the rows in table order and watches the frameSent signal of the
 * WebSocketController. The rows share one login and the same singletons, so state set by a row,
 * such as the signer and address in the VERIFY_SIGNATURE row, stays in place for the rows after
 * it.
 */
#include "battle/season/GetPvpContestDetailServerService.h"
#include "battle/season/SeasonChestServices.h"
#include "battle/services/InGameServices.h"
#include "battle/services/PlayServices.h"
#include "battle/skipall/SkipAllGameServerService.h"
#include "battle/tickets/BuyPvpTicketServerService.h"
#include "core/events/EventName.h"
#include "energy/capacity/UpgradeEnergyServerService.h"
#include "heroes/restore/RestoreHeroLevelServerService.h"
#include "heroes/team/TeamServices.h"
#include "inventory/services/CalculateMysteryChestRateServerService.h"
#include "inventory/services/GetLogMysteryChestServerService.h"
#include "inventory/services/LoadInventoryServerService.h"
#include "inventory/services/LuckyPointServices.h"
#include "inventory/services/OpenMysteryChestServerService.h"
#include "inventory/services/PvpKeyServices.h"
#include "login/account/GenNoneCodeServerService.h"
#include "login/account/LoginByPasswordServerService.h"
#include "login/account/LoginServerService.h"
#include "login/account/SetPasswordServerService.h"
#include "lottery/services/GetLogLotteryServerService.h"
#include "lottery/services/GetLotteryDetailServerService.h"
#include "lottery/services/GetLotteryResultByDateServerService.h"
#include "lottery/services/TicketServices.h"
#include "nation/SetNationServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/link/Message.h"
#include "net/link/MessageSender.h"
#include "net/link/WebSocketController.h"
#include "net/services/GetLatestClientReleaseServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"
#include "trees/services/GetListTreeServerService.h"
#include "trees/services/TreeActivationServices.h"
#include "trees/services/TreeCareServices.h"
#include "wallet/logs/GetLogPvpServerService.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"
#include "wallet/piggybank/RewardDayServices.h"
#include "wallet/transactions/GetTransactionHistoryServerService.h"

namespace kavo {
namespace {

// The rows also cover the conversion from C++ values to wire names, which are not uniform:
// MoneyType::VeKo leaves as "VeKo" when fertilizing and as "VEKO" when upgrading energy, and
// BattleMode::None is sent as "PVE". Passwords are converted by their request type, so "abc" does
// not appear in a frame, and the master and slave variants differ in the field that carries the
// result.
struct OutgoingCommand {
    // The whole frame as text, so spacing and key order count as much as values. data stands
    // before id, and the fields inside data keep an order that is not alphabetical, such as
    // restoredLevel before heroId. A command without a payload has no data key, while an empty
    // list or a zero is still written, as in "heroIds":[] and "fertilizingNumber":0. Ids such as
    // 312251124121 do not fit in 32 bits and must come out digit for digit.
    const char* frame;
    // A bare SendRequest fits here when it can be called without arguments; otherwise a lambda
    // supplies them. GetLogLotteryServerService needs a lambda even for its argument-free call:
    // the table also calls it with two arguments, so its plain name would not convert to this
    // type.
    std::function<void()> send;
};

// clang-format off
const OutgoingCommand OutgoingCommands[] = {
    // Link and login
    {R"({"id":"GET_LATEST_CLIENT_RELEASE"})", GetLatestClientReleaseServerService::SendRequest},
    {R"({"id":"LOAD_GAME_CONFIG"})", LoadGameConfigServerService::SendRequest},
    {R"({"data":{"address":"0xA1"},"id":"GEN_NONE_CODE"})", [] { GenNoneCodeServerService::SendRequest({"0xA1"}); }},
    {R"({"data":{"token":"t"},"id":"LOGIN_BY_METAMASK"})", [] { LoginServerService::SendRequest("t"); }},
    {R"({"data":{"address":"al","masterPassword":"900150983cd24fb0d6963f7d28e17f72"},"id":"LOGIN_BY_PASSWORD"})",
     [] { LoginByPasswordServerService::SendRequest(LoginByHashMasterPasswordRequest("al", "abc")); }},
    {R"({"data":{"address":"al","slavePassword":"d41d8cd98f00b204e9800998ecf8427e"},"id":"LOGIN_BY_PASSWORD"})",
     [] { LoginByPasswordServerService::SendRequest(LoginByHashSlavePasswordRequest("al", "")); }},
    {R"({"data":{"masterPassword":"900150983cd24fb0d6963f7d28e17f72"},"id":"SET_PASSWORD"})",
     [] { SetPasswordServerService::SendRequest(BindingMasterPasswordRequest("abc")); }},
    {R"({"data":{"slavePassword":"66ddcd97cfdeabb2f6fb8a999b4bc76f"},"id":"SET_PASSWORD"})",
     [] { SetPasswordServerService::SendRequest(BindingSlavePasswordRequest("é")); }},
    {R"({"data":{"address":"0xA1","signature":"0x5e"},"id":"VERIFY_SIGNATURE"})", [] {
         // This command is the client's reaction to the reply of GEN_NONE_CODE, so the row plays
         // that reply instead of calling a service. The signer returns a task that is already
         // finished, which lets the frame go out before this function returns; with a slower
         // signer it would still be absent when the row is checked.
         NetworkService::Instance()->signNonce = [](const QString&) { return Task<QString>::Ready("0x5e"); };
         // The address in the expected frame comes from here, as the reply below carries just the
         // code.
         NetworkService::PlayerInfo().address = "0xA1";
         // Receive hands the reply to the client without a trip over the socket. The signer above
         // ignores its argument, so the signature is 0x5e whatever code arrives.
         WebSocketController::Receive(R"({"id":"GEN_NONE_CODE","data":{"code":"n"}})");
     }},
    {R"({"id":"P"})", [] { Message::Instance().SetId(EventName::Server::Ping).Send(); }},
    {R"({"id":"JOIN_ARENA"})", [] { MessageSender().SendMessage(); }},
    {R"({"id":"LEAVE_ARENA"})", [] {
         MessageSender sender;
         // The property is set by name through Qt's meta-object system, so the compiler does not
         // check it. With a wrong name the sender would keep its default and send JOIN_ARENA, as
         // in the row above.
         sender.setProperty("messageToScreen", QVariant::fromValue(MessageEnum::LeaveArena));
         sender.SendMessage();
     }},

    // Heroes
    {R"({"data":{"gameMode":"PVE"},"id":"GET_LIST_HERO"})", [] { Roster().SendRequest(GameMode::PVE); }},
    {R"({"data":{"heroIds":[312251124121,5],"gameMode":"PVP"},"id":"SELECT_TEAM_HERO"})",
     [] { SelectHeroServerService::SendRequest({312251124121, 5}, BattleMode::PvP); }},
    {R"({"data":{"heroIds":[5],"gameMode":"PVE"},"id":"SELECT_TEAM_HERO"})",
     [] { SelectHeroServerService::SendRequest({5}, BattleMode::None); }},
    {R"({"data":{"heroIds":[],"gameMode":"PVE"},"id":"SELECT_TEAM_HERO"})", SelectHeroServerService::SendRequestEmpty},
    {R"({"data":{"heroIds":[5,6],"gameMode":"PVP"},"id":"CALCULATE_HERO_TEAM_POWER"})",
     [] { CalculateHeroTeamPowerServerService::SendRequest({5, 6}, GameMode::PVP); }},
    {R"({"data":{"restoredLevel":15,"heroId":312251124121},"id":"RESTORE_HERO_LEVEL"})",
     [] { RestoreHeroLevelServerService::SendRequest({15, 312251124121}); }},

    // Battles
    {R"({"id":"PLAY_PVE"})", PlayPveServerService::SendRequest},
    {R"({"data":{"numberTicket":5},"id":"PLAY_PVP"})", [] { PlayPvpServerService::SendRequest(5); }},
    {R"({"id":"CANCEL_PLAY_PVP"})", CancelPlayPvpServerService::SendRequest},
    {R"({"data":{"cardNumber":7},"id":"SELECT_CARD"})", [] { SelectCardServerService::SendRequest(7); }},
    {R"({"data":{"text":"sticker_laugh","player":"0xA1"},"id":"CHAT_IN_GAME"})",
     [] { ChatInGameServerService::SendRequest({"sticker_laugh", "0xA1"}); }},
    {R"({"id":"SKIP_GAME"})", SkipGameService::SendRequest},

    // PvP seasons
    {R"({"id":"GET_PVP_CONTEST_DETAIL"})", GetPvpContestDetailServerService::SendRequest},
    {R"({"data":{"rewardId":"7-3"},"id":"OPEN_PVP_BOX_REWARD_LEADERBOARD"})",
     [] { OpenPvpBoxRewardLeaderboardServerService::SendRequest("7-3"); }},
    {R"({"id":"SKIP_ALL_GAME"})", SkipAllGameServerService::SendRequest},
    {R"({"data":{"numberPVPTicket":4},"id":"BUY_PVP_TICKET"})", [] { BuyPvpTicketServerService::SendRequest({4}); }},

    // Inventory and chests
    {R"({"id":"LOAD_INVENTORY"})", LoadInventoryServerService::SendRequest},
    {R"({"id":"GET_MYSTERY_CHEST_INFO"})", GetMysteryChestInfoServerService::SendRequest},
    {R"({"id":"CALCULATE_MYSTERY_CHEST_RATE"})", CalculateMysteryChestRateServerService::SendRequest},
    {R"({"id":"CLAIM_MYSTERY_CHEST_LUCKY_POINT"})", ClaimMysteryChestLuckyPointServerService::SendRequest},
    {R"({"id":"GET_LOG_MYSTERY_CHEST"})", GetLogMysteryChestServerService::SendRequest},
    {R"({"id":"CONVERT_PVP_KEY_TO_REWARD"})", ConvertPvpKeyToRewardServerService::SendRequest},
    {R"({"data":{"numberChest":10,"heroIds":[]},"id":"OPEN_MYSTERY_CHEST"})",
     [] { OpenMysteryChestServerService::SendRequest({10, {}}); }},
    {R"({"data":{"numberPVPKey":3},"id":"OPEN_PVP_BOX_REWARD_EARNKEY"})",
     [] { OpenPvpBoxRewardEarnKeyServerService::SendRequest(3); }},

    // Lottery
    {R"({"id":"GET_MY_CURRENT_LOTTERY_TICKET"})", GetMyLotteryTicketTodayServerService::SendRequest},
    {R"({"id":"GET_LOTTERY_DETAIL"})", GetLotteryDetailServerService::SendRequest},
    {R"({"data":{"heroIds":[111213141516,2]},"id":"BUY_LOTTERY_TICKET"})",
     [] { BuyLotteryTicketServerService::SendRequest({{111213141516, 2}}); }},
    {R"({"data":{"heroIds":[1,2]},"id":"CHECK_EXIST_CURRENT_LOTTERY_LUCKY_NUMBER"})",
     [] { CheckExistLotteryLuckyNumberTodayServerService::SendRequest({{1, 2}}); }},
    {R"({"data":{"time":"01-02-2024 03:04:05","type":"DAILY"},"id":"GET_LOTTERY_RESULT"})",
     [] { GetLotteryResultByDateServerService::SendRequest({"01-02-2024 03:04:05"}); }},
    {R"({"data":{"type":"JACKPOT","isOwner":false},"id":"GET_LOG_LOTTERY"})",
     [] { GetLogLotteryServerService::SendRequest(); }},
    {R"({"data":{"type":"DAILY","isOwner":true},"id":"GET_LOG_LOTTERY"})",
     [] { GetLogLotteryServerService::SendRequest(LotteryType::DAILY, true); }},

    // Trees
    {R"({"id":"GET_LIST_TREE"})", GetListTreeServerService::SendRequest},
    {R"({"data":{"treeId":7,"heroIds":[112131415152]},"id":"ACTIVE_TREE"})",
     [] { ActiveTreeServerService::SendRequest({7, {112131415152}}); }},
    {R"({"data":{"treeId":7},"id":"INACTIVE_TREE"})", [] { InactiveTreeServerService::SendRequest({7}); }},
    {R"({"data":{"treeId":7,"currency":"Pebran","wateringNumber":3},"id":"WATERING_TREE"})",
     [] { WateringTreeServerService::SendRequest({7, MoneyType::Pebran, 3}); }},
    {R"({"data":{"treeId":7,"currency":"VeKo","fertilizingNumber":0},"id":"FERTILIZING_TREE"})",
     [] { FertilizingTreeServerService::SendRequest({7, MoneyType::VeKo, 0}); }},
    {R"({"data":{"treeId":7},"id":"RESTORE_DYING_TREE"})", [] { RestoreDyingTreeServerService::SendRequest({7}); }},
    {R"({"data":{"treeId":7},"id":"HARVEST_TREE_FRUIT"})", [] { HarvestTreeFruitServerService::SendRequest({7}); }},

    // Energy and nation
    {R"({"data":{"currency":"VEKO"},"id":"UPGRADE_ENERGY_CAPACITY"})",
     [] { UpgradeEnergyServerService::SendRequest(MoneyType::VeKo); }},
    {R"({"data":{"nationCode":"JP"},"id":"SET_NATION"})", [] { SetNationServerService::SendRequest({"JP"}); }},

    // Wallet
    {R"({"id":"GET_REWARD_HISTORY_ALL"})", GetRewardHistoryAllServerService::SendRequest},
    {R"({"id":"GET_TRANSACTION_HISTORY"})", GetTransactionHistoryServerService::SendRequest},
    {R"({"id":"GET_LOG_PVP"})", GetLogPvpServerService::SendRequest},
    {R"({"data":{"date":"01-02-2024"},"id":"GET_REWARD_HISTORY_BY_DATE"})",
     [] { GetRewardHistoryByDateServerService::SendRequest("01-02-2024"); }},
    {R"({"data":{"date":"01-02-2024"},"id":"CLAIM_REWARD_BY_DATE"})",
     [] { ClaimRewardByDateServerService::SendRequest("01-02-2024"); }},
};
// clang-format on

using OutgoingCommandsTest = OnlineTest;

TEST_F(OutgoingCommandsTest, EachCommandLeavesAsExactlyTheseBytes) {
    LogIn();
    QStringList sent;
    // Connected after the login, so the frames of the login itself are not collected. The handle
    // is kept because a lambda has no name to disconnect it by.
    const auto connection = QObject::connect(WebSocketController::Instance(), &WebSocketController::frameSent,
                                             [&](const QString& frame) { sent.append(frame); });
    // No frame is played in between, so no reply can change what a later row sends.
    for (const OutgoingCommand& command : OutgoingCommands) {
        // Without this a row could pass on a frame sent by an earlier one, since the check
        // searches the whole list.
        sent.clear();
        command.send();
        // Contains allows other frames next to the expected one, so a row does not prove that its
        // call sends a single frame. A mismatch is reported without leaving the test, so the
        // remaining rows and the disconnect still run.
        EXPECT_THAT(sent, testing::Contains(command.frame));
    }
    // The lambda refers to sent, a local of this test, while the controller is a shared instance.
    // Left connected, a later frame would be appended to a list that no longer exists.
    QObject::disconnect(connection);
}

} // namespace
} // namespace kavo
