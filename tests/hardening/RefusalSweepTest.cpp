#include "core/events/EventName.h"
#include "engine/json/Json.h"
#include "hardening/HardeningTest.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "ui/feedback/ToastData.h"
#include "ui/flow/ActiveUIs.h"
#include "ui/flow/UIRequest.h"

namespace kavo {
namespace {

/// What a refusal may leave on screen: the words that tell the player, and the hall.
bool MayOpen(UIId screen) {
    return screen == UIId::InfoPopup || screen == UIId::ToastPanel || screen == UIId::MainHallWindow ||
           screen == UIId::CameraDragger || screen == UIId::DelayResponsePanel;
}

/// The player's state that a refusal must leave as it was.
struct Held {
    QList<int> balances;
    QString login;

    static Held Now() {
        Held held;
        for (const MoneyType type : {MoneyType::Pebran, MoneyType::Kavo, MoneyType::PvpTicket, MoneyType::VeKo,
                                     MoneyType::Solix, MoneyType::BUsd}) {
            held.balances.append(NetworkService::PlayerInfo().inventory.GetMoney(type));
        }
        held.login = Json::Write(LoginServerService::Response().data);
        return held;
    }

    bool operator==(const Held&) const = default;
};

using RefusalSweepTest = HardeningTest;

TEST_F(RefusalSweepTest, ARefusedCommandChangesNothingOpensNoSuccessAndIsToldOnce) {
    struct Command {
        const char* id;
        /// Whether the player's own tap sent it, so that a refusal must be told; a load's may pass in silence.
        bool isTold;
        /// The screen that sends it, where that screen is the one to tell; the others are told from anywhere.
        std::optional<UIId> screen = std::nullopt;
    };
    // Every command that a screen sends joins by a line.
    const Command commands[] = {
        {"BUY_LOTTERY_TICKET", true},
        {"BUY_PVP_TICKET", true},
        {"OPEN_MYSTERY_CHEST", true, UIId::MysteryChestPopup},
        {"CLAIM_MYSTERY_CHEST_LUCKY_POINT", true, UIId::MysteryChestPopup},
        {"OPEN_PVP_BOX_REWARD_EARNKEY", true},
        {"OPEN_PVP_BOX_REWARD_LEADERBOARD", true},
        {"CONVERT_PVP_KEY_TO_REWARD", true},
        {"CLAIM_REWARD_BY_DATE", true},
        {"UPGRADE_ENERGY_CAPACITY", true},
        {"RESTORE_HERO_LEVEL", true},
        {"SET_NATION", true},
        {"SET_PASSWORD", true},
        {"SELECT_TEAM_HERO", true},
        {"PLAY_PVE", true},
        {"PLAY_PVP", true},
        {"SKIP_GAME", true},
        {"SKIP_ALL_GAME", true},
        {"ACTIVE_TREE", true},
        {"INACTIVE_TREE", true},
        {"WATERING_TREE", true},
        {"FERTILIZING_TREE", true},
        {"HARVEST_TREE_FRUIT", true},
        {"RESTORE_DYING_TREE", true},
        // Pushed after a transaction of the chain, whose own failure the wallet tells.
        {"FUSION_HERO", false, UIId::FusionWindow},
        {"FUSION_CANCEL", false, UIId::FusionWindow},
        {"BREEDING_HERO", false, UIId::BreedingWindow},
        {"BREEDING_CANCEL", false, UIId::BreedingWindow},
        {"SELECT_CARD", true},
        {"CHAT_IN_GAME", true},
        {"JOIN_ARENA", false},
        {"END_GAME", false},
        {"CANCEL_PLAY_PVP", false},
        {"CHECK_EXIST_CURRENT_LOTTERY_LUCKY_NUMBER", false},
        {"GET_LIST_HERO", false},
        {"GET_LIST_TREE", false},
        {"LOAD_INVENTORY", false},
        {"GET_MYSTERY_CHEST_INFO", false},
        {"CALCULATE_MYSTERY_CHEST_RATE", false},
        {"GET_LOTTERY_DETAIL", false},
        {"GET_LOTTERY_RESULT", false},
        {"GET_MY_CURRENT_LOTTERY_TICKET", false},
        {"GET_LOG_LOTTERY", false},
        {"GET_LOG_MYSTERY_CHEST", false},
        {"GET_LOG_PVP", false},
        {"GET_PVP_CONTEST_DETAIL", false},
        {"GET_REWARD_HISTORY_ALL", false},
        {"GET_REWARD_HISTORY_BY_DATE", false},
        {"GET_TRANSACTION_HISTORY", false},
        {"CALCULATE_HERO_TEAM_POWER", false},
    };
    // A refusal may come with or without a `data` key, and that data may look like a success's.
    const QByteArray forms[] = {
        R"("error":"Refused by the sweep")", R"("error":"Refused by the sweep","data":{})",
        R"("error":"Refused by the sweep","data":"")",
        R"("error":"Refused by the sweep","data":[{"type":0,"number":5,"amount":5,"pbrToken":5}])",
        R"("error":"Refused by the sweep","data":{"pbrToken":5,"numberPVPTicket":5,"veKo":5})"};

    SignIn();
    OpenEveryScreen();
    ASSERT_TRUE(ReachHallOrLogin()) << OnScreen();
    int told = 0;
    Bus::Subscribe(EventName::ScreenEvent::ShowToastPanel, nullptr, [&] { ++told; });
    QList<UIId> opened;
    Bus::Subscribe(EventName::UI::RequestScreen, nullptr, [&] {
        const auto request = Bus::DataOr<UIRequest>(EventName::UI::RequestScreen);
        if (request.action == UIAction::Open || request.action == UIAction::OpenNew ||
            request.action == UIAction::Switch) {
            opened.append(request.id);
        }
    });

    for (const Command& command : commands) {
        for (const QByteArray& form : forms) {
            const std::string what = std::string(command.id) + " " + form.toStdString();
            if (command.screen) {
                UIRequest{UIAction::Open, *command.screen}.SendRequest();
                player.Wait(0.5);
            }
            const Held before = Held::Now();
            told = 0;
            opened.clear();
            Receive(R"({"id":")" + QByteArray(command.id) + R"(",)" + form + "}");
            player.Wait(1.5);
            told += static_cast<int>(std::ranges::count(opened, UIId::InfoPopup));
            EXPECT_TRUE(Held::Now() == before) << what;
            for (const UIId screen : opened) {
                EXPECT_TRUE(MayOpen(screen)) << what << " opened " << EnumName(screen).toStdString();
            }
            if (command.isTold) {
                EXPECT_EQ(told, 1) << what;
            } else {
                EXPECT_LE(told, 1) << what;
            }
            ASSERT_TRUE(ReachHallOrLogin()) << what << " " << OnScreen();
        }
    }
}

} // namespace
} // namespace kavo
