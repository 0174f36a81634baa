/*
 * Drives battle widgets on small QML stages: a test loads a snippet, feeds it server frames, bus
 * data or button clicks, waits with Run, Step or Settle, and reads labels, pictures and bus values
 * back. Widgets and tests share the bus, the TimeManager clock and the player's inventory, so a
 * test sets these before the action that reads them. Launch or LogIn comes first in each fixture
 * test, while the one plain TEST checks pure formatting.
 */
#include "battle/arena/ArenaWidgets.h"
#include "battle/cards/CardWidgets.h"
#include "battle/hud/HudWidgets.h"
#include "battle/results/ResultWidgets.h"
#include "battle/season/LeaderboardRankReward.h"
#include "core/clock/TimeManager.h"
#include "engine/text/Format.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using BattleWidgetsTest = OnlineTest;

TEST_F(BattleWidgetsTest, TheCardCountdownRunsAcrossMidnightAndStopsAtZero) {
    Launch();
    // Midnight falls five seconds into the countdown, so the clock drops back to zero while the
    // round is still open.
    const int start = TimeManager::SECOND_PER_DAY - 5;
    TimeManager::Instance()->SetSeconds(start);
    Load(R"(Item {
        Label { id: left; objectName: "left" }
        SelectCardCountdown { timeText: left; safeColor: "white"; quickColor: "red" }
    })");
    // The timeout is in milliseconds and the odd part is dropped: 20999 gives 20 whole seconds,
    // not 21.
    Receive(R"({"id":"START_ROUND","data":{"roundIndex":1,"cardNumbers":[1,2],"roundTimeout":20999}})");
    const Label& left = Find<Label>("left");
    EXPECT_EQ(left.Text(), "00 : 20");
    for (const double wait : {6.5, 6.0, 20.0}) {
        Run(wait);
        // The time passed is read from the clock, not summed from the waits, as 6.5 seconds may
        // tick over as 6 or 7. Adding a day before the remainder undoes the wrap: a clock at 1
        // gives 1 - (day - 5) + day = 6.
        const int elapsed =
            (TimeManager::Instance()->Seconds() - start + TimeManager::SECOND_PER_DAY) % TimeManager::SECOND_PER_DAY;
        // After about 6 seconds 14 are left, in white; after about 12 there are 8, in red; after
        // about 32 the value is held at zero.
        const int expected = std::max(20 - elapsed, 0);
        EXPECT_EQ(left.Text(), Format("{0:00} : {1:00}", 0, expected)) << elapsed;
        EXPECT_EQ(left.Color(), QColor(expected <= 10 ? "red" : "white")) << elapsed;
    }
}

// Fee 7 is not among the rooms, so the label takes the default name and the first step forward
// lands on the first room. Stepping back from Free wraps round to Ten, the last.
TEST_F(BattleWidgetsTest, TheRoomsGoRoundBothWaysFromAFeeThatIsNotListed) {
    Launch();
    Load(R"(Item {
        Label { id: name; objectName: "name" }
        Button { id: next; objectName: "next" }
        Button { id: back; objectName: "back" }
        SelectRoomPanel {
            ticketBasedRooms: [0, 5, 10]
            roomDefault: 7
            roomNames: { "customPairs": [[0, "Free"], [5, "Five"], [10, "Ten"]], "defaultValue": "Room" }
            roomNameText: name
            nextRoomButton: next
            backRoomButton: back
        }
    })");
    QStringList seen{Find<Label>("name").Text()};
    for (const char* button : {"next", "back", "back", "back", "next", "next"}) {
        emit Find<Button>(button).clicked();
        // A -1 would turn up in the list if no room had been published.
        seen.append(Find<Label>("name").Text() + " " +
                    QString::number(Bus::DataOr(EventName::Client::Battle::PvpRoom, -1)));
    }
    EXPECT_EQ(seen, QStringList({"Room", "Free 0", "Ten 10", "Five 5", "Free 0", "Five 5", "Ten 10"}));
}

TEST_F(BattleWidgetsTest, TheNextPvpBattleNeedsOpenFightsAndTheConfiguredTicketsUnlessTheRoomIsFree) {
    LogIn();
    const int required = LoadGameConfigServerService::GetPvpTicketRequire();
    // With nothing required, the case that is one ticket short would hold -1 tickets and prove
    // nothing.
    ASSERT_GT(required, 0);
    struct Case {
        std::optional<int> room;
        std::optional<bool> isOpen;
        int tickets;
        bool canFight;
    };
    // Room 0 needs open fights but no tickets. An unset room or an unset open state counts as a
    // no, even with 50 tickets.
    const Case cases[] = {
        {0, true, 0, true},
        {5, true, required, true},
        // The room's own fee is not what counts.
        {1, true, required - 1, false},
        {0, false, 50, false},
        {0, std::nullopt, 50, false},
        {std::nullopt, true, 50, false},
    };
    for (const Case& each : cases) {
        // The empty any clears what the case before left on the bus; skipping the call would let
        // that value leak into this case.
        Bus::SetData(EventName::Client::Battle::PvpRoom, each.room ? std::any(*each.room) : std::any());
        Bus::SetData(EventName::UI::Select<EnablePvpFight>(),
                     each.isOpen ? std::any(EnablePvpFight{*each.isOpen}) : std::any());
        NetworkService::PlayerInfo().inventory.SetMoney(MoneyType::PvpTicket, each.tickets);
        EXPECT_EQ(NextBattleButton::IsCanPvp(), each.canFight) << each.room.value_or(-1) << " " << each.tickets;
    }
}

TEST_F(BattleWidgetsTest, ADoubleTapAsksForOneBattle) {
    LogIn();
    // The roster has to be answered first, as the standard team below is picked from its
    // responses.
    Roster().SendRequest(GameMode::PVE);
    Settle();
    Bus::Emit(EventName::PlayerEvent::BattleHeroes,
              HeroResponseUtils::GetStandardBattleHeroId(Roster().HeroResponses()));
    Load(R"(Button { objectName: "fight"; PlayPveButton {} })");
    // Nothing waits between the clicks, so the second comes before the first request has settled.
    emit Find<Button>("fight").clicked();
    emit Find<Button>("fight").clicked();
    Settle();
    EXPECT_THAT(box.Received("PLAY_PVE"), testing::SizeIs(1));
}

TEST_F(BattleWidgetsTest, ACardTurnsFromItsBackAndOpensOnItsFaceHalfWayRound) {
    Launch();
    Load(R"(Item {
        Picture { id: face; objectName: "face"; width: 10; height: 10; sprite: "battle/card-back"; transform: Scale { id: turn } }
        Button { id: tap; objectName: "tap" }
        Card { objectName: "card"; image: face; turn: turn; button: tap; backSprite: "battle/card-back"; selectIndex: 7 }
    })");
    auto& card = Find<Card>("card");
    const auto& face = Find<Picture>("face");
    const QObject* turn = card.turn;
    card.RotateFlip("ui/card-high");
    Step();
    EXPECT_EQ(face.SpriteName(), "battle/card-back");
    EXPECT_LT(turn->property("xScale").toDouble(), 0) << "the back shows mirrored as it turns";
    // The sprite has to change within these 0.3 seconds, and the scale has to be back at 1 by 0.6.
    Run(0.3);
    EXPECT_EQ(face.SpriteName(), "ui/card-high");
    Run(0.3);
    EXPECT_DOUBLE_EQ(turn->property("xScale").toDouble(), 1);

    emit Find<Button>("tap").clicked();
    EXPECT_EQ(Bus::DataOr<int>(EventName::ScreenEvent::Battle::SELECTING_CARD), 7);
}

TEST(PhraseBattleData, ReadsTheDamageFactorAsAPercentage) {
    // The factor is multiplied by a hundred, 1.25 to 125, while the phase index is shown as it is,
    // without adding one.
    const auto phase = PhraseBattleData::ConvertFromResponse({.damagePercent = 1.25F, .phaseIndex = 2});
    EXPECT_EQ(PhraseBattleData::GetFormattedPhraseNumber(phase.phraseNumber), "Phase 2");
    EXPECT_EQ(PhraseBattleData::GetFormattedDamagePercentage(phase.damagePercentage), "125% Damage");
}

TEST_F(BattleWidgetsTest, AMotionTextFliesLegByLegAndItsSoundsDriftByTheirOwnDelays) {
    Launch();
    Load(R"(Item {
        Item { id: left; x: 0 }
        Item { id: middle; x: 100 }
        Item { id: right; x: 300 }
        Item {
            objectName: "strip"
            Label { id: words; objectName: "words" }
            MotionText {
                objectName: "motion"
                motionText: words
                motionConfigs: [
                    MotionTextConfig {
                        motionPositionTransformStart: left; motionPositionTransformTarget: middle; durationMotion: 0.2
                        soundEffectWhenMotion: "one"; delayPlaySoundEffect: 0.1
                    },
                    MotionTextConfig {
                        motionPositionTransformStart: middle; motionPositionTransformTarget: right; durationMotion: 0.2
                        delayMotion: 0.5; soundEffectWhenMotion: "two"; delayPlaySoundEffect: 0.1
                    }
                ]
            }
        }
    })");
    const auto& strip = Find<QQuickItem>("strip");
    // Gives the last sound published, so it can't tell a repeat of the same sound from silence.
    const auto sound = [] { return Bus::DataOr<QString>(EventName::WidgetEvent::PLAY_SOUND_EFFECT); };
    // In seconds from here, leg one moves from 0 to 0.2 and sounds at 0.1, and leg two moves from
    // 0.5 to 0.7. The second sound adds both sound delays to the leg's own: 0.1 + 0.5 + 0.1 = 0.7.
    Find<MotionText>("motion").StartMotion({"Phase 2", Qt::cyan});
    EXPECT_EQ(Find<Label>("words").Text(), "Phase 2");
    EXPECT_EQ(strip.x(), 0);
    Run(0.3);
    EXPECT_EQ(strip.x(), 100);
    EXPECT_EQ(sound(), "one");
    // This reaches 0.65. A leg counted from the end of the first would start at 0.7 and still rest
    // at 100, and a sound on its own delay alone would have played at 0.6.
    Run(0.35);
    EXPECT_GT(strip.x(), 100) << "the second leg waits from the first one's start, not its end";
    EXPECT_EQ(sound(), "one") << "its sound waits for the first leg's sound delay too";
    Run(0.1);
    EXPECT_EQ(sound(), "two");
    Run(0.3);
    EXPECT_EQ(strip.x(), 300);
}

} // namespace
} // namespace kavo
