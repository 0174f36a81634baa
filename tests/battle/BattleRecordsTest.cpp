/*
 * Checks the rules that read battle replies: who took a round, how damage and losing streaks add
 * up, how an ended battle is judged and which chest it pays. Some tests build a record by hand and
 * question it directly. The verdict tests go through shared state instead: a start message
 * supplies the boss's health, the mode is put on the bus, the end response is overwritten in
 * place, and the verdict is then computed from all three. The fixture's identity "A" is what makes
 * a row count as the player's own.
 */
#include "battle/records/BattleClientData.h"
#include "battle/records/BattleTallies.h"
#include "battle/services/EndGameServerService.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

/// The rules are read as player "A", against "B".
class BattleRecordsTest : public OnlineTest {
protected:
    BattleRecordsTest() {
        Launch();
        LoginServerService::Response().data.id = "A";
        NetworkService::PlayerInfo().address = "A";
    }

    // The attacker is given apart from the cards and need not agree with them, so a test can show
    // which of the two a rule goes by.
    static AttackBossResponse Round(const QString& attacker, int ownCard, int otherCard) {
        return {.playerAttackBoss = attacker, .players = {{ownCard, "A"}, {otherCard, "B"}}};
    }

    static EndGameResponse::PlayerInfo Row(const QString& id, int damage, float score) {
        EndGameResponse::PlayerInfo row;
        row.playerId = id;
        row.totalAtkDamage = damage;
        row.totalAtkDamageScore = score;
        return row;
    }

    // Goes through the message path, since the boss's health has to be in place before ResultOf
    // asks for a verdict on it.
    void Start(int health) {
        Receive(QString(R"({"id":"START_GAME","data":{"boss":{"faction":2,"healthInit":%1},"players":[]}})")
                    .arg(health)
                    .toUtf8());
    }

    // A start must have been received first. The mode and the whole response are replaced on each
    // call, so nothing of an earlier case leaks into the next; naming a leaver also sets the
    // disconnect reason.
    ResultBattle ResultOf(BattleMode mode, const QList<EndGameResponse::PlayerInfo>& rows, const QString& leaver = {}) {
        Bus::SetData(EventName::Client::Battle::BattleMode, mode);
        EndGameServerService::Response() = {.data = {leaver, leaver.isEmpty() ? "" : "PLAYER_DISCONNECT", rows},
                                            .hasData = true};
        return EndGameServerService::GetClientData().GetResultBattle();
    }
};

TEST_F(BattleRecordsTest, TheHigherCardTakesTheRoundAndEqualCardsDraw) {
    using namespace AttackBossResponseUtils;
    const AttackBossResponse draw = Round("", 7, 7);
    EXPECT_TRUE(IsRoundDraw(draw));
    EXPECT_EQ(GetCardWin(draw), 7);
    // A drawn round still yields a player, here the player's own side, so callers have to ask
    // IsRoundDraw before they treat this row as a winner.
    EXPECT_EQ(GetPlayerTakeWin(draw).playerId, "A");

    EXPECT_TRUE(IsRoundLose(Round("B", 3, 9)));
    EXPECT_FALSE(IsRoundLose(Round("A", 9, 3)));
    EXPECT_EQ(GetPlayerTakeWin(Round("B", 3, 9)).playerId, "B");
    // A player who let the time run out has no row, and counts as card 0.
    const AttackBossResponse alone{.playerAttackBoss = "B", .players = {{4, "B"}}};
    // The missing row of "A" reads as card 0 against 4, a loss. With no rows at all both sides
    // read as 0, which is a draw.
    EXPECT_TRUE(IsRoundLose(alone));
    EXPECT_EQ(alone.GetSelfInfo().selectedCard, 0);
    EXPECT_TRUE(IsRoundDraw(AttackBossResponse()));
    // Milliseconds are cut to whole seconds, not rounded: 15999 gives 15.
    EXPECT_EQ(StartRoundResponse{.roundTimeout = 15999}.RoundSecondsOut(), 15);
}

TEST_F(BattleRecordsTest, TheLoseStreakFollowsWhoeverKeepsLosingAndADrawEndsIt) {
    PlayerLoseStreakInfo streak;
    QList<std::pair<int, QString>> seen;
    // Both cards are 0 in each of these rounds, so the streak must follow the named attacker. The
    // address kept is the loser's: two hits by "A" give 2 for "B", the first hit by "B" restarts
    // at 1 for "A", and the empty attacker clears both fields.
    for (const char* attacker : {"A", "A", "B", "B", "B", ""}) {
        streak.Follow(Round(attacker, 0, 0));
        seen.append({streak.LoseStreak, streak.Address});
    }
    EXPECT_EQ(seen, (QList<std::pair<int, QString>>{{1, "B"}, {2, "B"}, {1, "A"}, {2, "A"}, {3, "A"}, {0, ""}}));
}

TEST_F(BattleRecordsTest, DamageIsSummedPerPlayerAndAHitByNobodyIsNotCounted) {
    AttackBossStatistical totals;
    totals.Add("B", 20);
    totals.Add("A", 100);
    totals.Add("", 50);
    totals.Add("A", 30);
    EXPECT_EQ(totals.GetDamage(Owner::Self), 130);
    EXPECT_EQ(totals.GetDamage(Owner::Opponent), 20);
    EXPECT_EQ(totals.GetDamage("C"), 0);
    totals.Reset();
    EXPECT_EQ(totals.GetDamage(Owner::Self), 0);
}

TEST_F(BattleRecordsTest, TheResultReadsByModeBossAndLeaving) {
    // With 200 health, PvE damage of 150 + 20 = 170 leaves the boss standing and is a loss despite
    // the harder hits, while 150 + 50 = 200 is just enough to fell it.
    Start(200);
    using enum ResultBattle;
    struct Case {
        BattleMode mode;
        QList<EndGameResponse::PlayerInfo> rows;
        ResultBattle result;
    };
    const Case cases[] = {
        // In PvP the score decides, equal damage is nobody's, and equal scores go to row 1.
        {BattleMode::PvP, {Row("A", 90, 40), Row("B", 110, 30)}, Victory},
        {BattleMode::PvP, {Row("A", 100, 40), Row("B", 100, 30)}, Lose},
        {BattleMode::PvP, {Row("A", 90, 30), Row("B", 110, 30)}, Lose},
        {BattleMode::PvP, {Row("B", 90, 30), Row("A", 110, 30)}, Victory},
        // Against the bot the boss must fall, and then damage decides.
        {BattleMode::PvE, {Row("A", 150, 0), Row("B", 20, 0)}, Lose},
        {BattleMode::PvE, {Row("A", 150, 0), Row("B", 50, 0)}, Victory},
        {BattleMode::PvE, {Row("A", 100, 0), Row("B", 100, 0)}, Draw},
        {BattleMode::None, {Row("A", 50, 0), Row("B", 150, 0)}, Lose},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(each.mode).toStdString() << " " << each.rows[0].totalAtkDamage);
        EXPECT_EQ(ResultOf(each.mode, each.rows), each.result);
    }
    // The opponent's leaving outweighs everything else: the player wins with no damage and a score
    // of 0 against 40.
    EXPECT_EQ(ResultOf(BattleMode::PvP, {Row("A", 0, 0), Row("B", 50, 40)}, "B"), Victory);

    // An error in place of a result counts as a loss.
    Receive(R"({"id":"END_GAME","error":"The battle was lost"})");
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), Lose);
}

TEST_F(BattleRecordsTest, ChestsGoByPebranWonAndTheLeaverGetsNone) {
    EndGameResponse::PlayerInfo paid = Row("B", 0, 0);
    paid.rewardPebran = 3;
    // Both rows are judged within one result. "A" won no pebran and gets silver; "B" won 3 but is
    // the leaver and gets nothing. Once the reason is in lower case it no longer matches, so the
    // same row of "B" gets gold.
    EndGameResponse result{.skipPlayerId = "B", .skipGameMode = "PLAYER_DISCONNECT", .player = {Row("A", 0, 0), paid}};
    EXPECT_TRUE(result.IsOpinionQuitPvp());
    EXPECT_EQ(result.PvpChest(result.player[0]), QualityChest::Silver);
    EXPECT_EQ(result.PvpChest(paid), QualityChest::None);
    result.skipGameMode = "player_disconnect";
    EXPECT_FALSE(result.IsOpinionQuitPvp());
    EXPECT_EQ(result.PvpChest(paid), QualityChest::Gold);
}

TEST_F(BattleRecordsTest, OnlyAnIdWithBotInCapitalsIsTheServersBot) {
    for (const auto& [rival, mode] : {std::pair{"BOT_1", BattleMode::PvE}, {"bot_1", BattleMode::PvP}}) {
        // The rival is put in the first row, so the player's side has to be found by id and not by
        // position.
        const StartGameResponse start{.players = {{.id = rival}, {.id = "A"}}};
        const BattleClientData battle = BattleClientData::ConvertFormStartGameResponse(start);
        EXPECT_EQ(battle.battleMode, mode);
        EXPECT_EQ(battle.selfData.id, "A");
        EXPECT_EQ(battle.opponentData.id, rival);
    }
}

} // namespace
} // namespace kavo
