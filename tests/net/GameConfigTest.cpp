/*
 * Feeds configuration replies to the client and checks what it holds after reading them and what
 * the lookups return. One test compares the sandbox's full configuration with the client's copy
 * written back to JSON; the others send a small part, so that matches and fallbacks can be told
 * apart. The lottery test also moves TimeManager, since whether the sale is open depends on the
 * second within the cycle.
 */
#include "core/clock/TimeManager.h"
#include "net/config/LoadGameConfigServerService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

class GameConfigTest : public OnlineTest {
protected:
    // The data is pasted in unchanged, so a test can leave out parts and see what the client falls
    // back on.
    void Configure(const QByteArray& data) { Receive(R"({"id":"LOAD_GAME_CONFIG","data":)" + data + "}"); }
};

/// The paths of the members of `sent` that the client does not hold after reading it.
QStringList LostMembers(const QJsonValue& sent, const QJsonValue& held, const QString& path = {}) {
    QStringList lost;
    for (const QString& key : sent.toObject().keys()) {
        lost += LostMembers(sent[key], held[key], path + '/' + key);
    }
    // The first element stands for the whole array, so a key found only in later rows is not
    // checked.
    if (sent.isArray()) {
        lost += LostMembers(sent[0], held[0], path);
    }
    // Types are compared, not values. A missing member reads as undefined and differs from what
    // was sent, and then its own path replaces those found below it: a lost section is one entry,
    // not one for each of its keys.
    return held.type() == sent.type() ? lost : QStringList{path};
}

TEST_F(GameConfigTest, EveryKeyThatTheSandboxSendsIsRead) {
    LogIn();
    // A second client keeps the configuration as the sandbox sent it, which gives the raw side of
    // the comparison.
    ScriptedPlayer& witness = AddRival();
    witness.LogIn("bob");
    const QJsonObject held = QJsonDocument::fromJson(Json::Write(GameConfig()).toUtf8()).object();
    EXPECT_THAT(LostMembers(witness.Get("LOAD_GAME_CONFIG"), held), testing::IsEmpty());
    EXPECT_GT(GameConfig().energy.GetCapacity(1), 0);
}

TEST_F(GameConfigTest, LookupsTakeTheFirstMatchingRowOrFallBack) {
    Configure(R"({
        "fusion":{"price":[{"star":"2","PEBRAN":"50","quantity_level_up_body_part":"3"},{"star":"2","PEBRAN":"9"}]},
        "breeding":{"price":[{"times":"0","pebran":"5"},{"times":"1","pebran":"70","kavo":"2"}]},
        "support_hero":{"buff_rarity_star":[{"star":3,"rarity_6":0.5}],"mutal_generation_rule":[{"main":1,"support":4}]},
        "pve":{"pve_reward_rate":[{"reward":"exp","star_2":"1"},{"reward":"veko","star_2":"5000000000"}]},
        "pvp":{"open_box_reward":[{"amount":5,"rate_drop":0.25},{"amount":2,"rate_drop":0.25},{"amount":9},
                                  {"id":9,"amount":1,"rate_drop":0.125}]}})");
    const LoadGameConfigResponse& config = GameConfig();
    // The argument is the current star, so 1 looks up the row for star 2. Two rows match and the
    // first wins with 50, its number read from a string.
    EXPECT_EQ(config.fusion.GetCostNextStar(1), (CoinCost{50, 0}));
    EXPECT_EQ(config.fusion.GetNextLevelUpBodyPartCount(1), 3);
    EXPECT_EQ(config.fusion.GetNextPriceMemberAtStar(6).max_level, "0");
    EXPECT_EQ(config.breeding.GetBreedingCost(1), (CoinCost{70, 2}));
    // A row for 0 times exists with a price of 5, yet the cost at 0 is empty.
    EXPECT_EQ(config.breeding.GetBreedingCost(0), CoinCost());
    EXPECT_EQ(config.supportHero.GetMutualBuff(3, 6), 0.5f);
    EXPECT_EQ(config.supportHero.GetMutualBuff(3, 7), 0);
    // The pair of main 1 and support 4 is listed and gets the full factor; a pair without a rule
    // gets half.
    EXPECT_EQ(config.supportHero.GetSubHeroMutualFactor(1, 4), 1);
    EXPECT_EQ(config.supportHero.GetSubHeroMutualFactor(2, 4), 0.5f);
    // The amount comes from the veko row and is larger than 32 bits can hold. Star 0 has no column
    // and gives 0.
    EXPECT_EQ(LoadGameConfigServerService::GetTokenRewardAtHeroStar(2), 5'000'000'000);
    EXPECT_EQ(LoadGameConfigServerService::GetTokenRewardAtHeroStar(0), 0);
    EXPECT_EQ(config.pvp.ticketOriginPrice, 600);
    // Rows without an id count as id 0, so their amounts 5, 2 and 9 give the range 2 to 9. The row
    // with id 9 stays out of it.
    EXPECT_EQ(config.pvp.GetMinValue(0), 2);
    EXPECT_EQ(config.pvp.GetMaxValue(0), 9);
    EXPECT_EQ(config.pvp.GetMaxValue(4), 0);
    // The two rates of 0.25 add up to 0.5, and the row without a rate adds nothing.
    EXPECT_EQ(config.pvp.GetTotalRateOpenPvpChestPebran(), 0.5);
    EXPECT_EQ(config.pvp.GetTotalRateOpenPvpChestFragment(), 0.125);
    EXPECT_EQ(LoadGameConfigServerService::GetPvpTicketRequire(), std::numeric_limits<int>::max());
}

TEST_F(GameConfigTest, ACoinTheClientDoesNotKnowIsThatPriceAloneAndTheRestOfTheConfigurationStands) {
    Configure(R"({"server_time":"15-Mar-2024 10:00:00","tree":{"price":[{"money":"RUBY","quantity":7},
        {"money":"BUsd","quantity":5}]},"lottery":{"reward_interval_time":3600000}})");
    ASSERT_FALSE(LoadGameConfigServerService::Response().IsError());
    // The spelling BUsd is read as well, and the row keeps its place behind the unknown coin.
    EXPECT_EQ(GameConfig().tree.price.value(1).quantity, 5);
    EXPECT_EQ(GameConfig().tree.price.value(0).quantity, 7);
    EXPECT_EQ(GameConfig().lottery.reward_interval_time, 3'600'000);
}

TEST_F(GameConfigTest, TheLotteryPaysByRankAndClosesBeforeEachDraw) {
    Launch();
    EXPECT_FALSE(GameConfig().lottery.IsOpenBuy());
    Configure(
        R"({"lottery":{"reward_interval_time":3600000,"reward_interval_close_time":300000,"daily_reward_structure":
        [{"top":"1","reward":0.5},{"top":"2-5","reward":0.125},{"top":"rest","reward":1}]}})");
    const Config::Lottery& lottery = GameConfig().lottery;
    // Of 1000, rank 1 gets half and ranks 2 to 5 an eighth each, which is 125. The band named rest
    // holds no rank, so rank 6 gets 0 in spite of its reward of 1.
    for (const auto& [rank, prize] : {std::pair{1, 500}, {2, 125}, {5, 125}, {6, 0}, {0, 0}}) {
        EXPECT_EQ(lottery.GetPebranReward(1000, rank), prize) << rank;
    }
    EXPECT_EQ(lottery.GetFirstTop(1), 2);
    // There is no row 7, so the index itself comes back.
    EXPECT_EQ(lottery.GetFirstTop(7), 7);
    // The cycle has 3600 seconds and closes 300 before its end: 3300 is the first closed second,
    // and 3600 opens the next cycle.
    for (const auto& [second, isOpen] : {std::pair{3299, true}, {3300, false}, {3599, false}, {3600, true}}) {
        TimeManager::Instance()->SetSeconds(second);
        EXPECT_EQ(lottery.IsOpenBuy(), isOpen) << second;
    }
}

} // namespace
} // namespace kavo
