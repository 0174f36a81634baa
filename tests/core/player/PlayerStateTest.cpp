/*
 * Plays server replies to the player's state and checks money, energy, battle costs and capacity,
 * along with the events that announce their changes. Record collects the named events in heard, so
 * the tests also fix how often and in which order they come. Costs combine two replies: the hero
 * list gives the main hero's star, and the configuration gives the price for that star.
 */
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class PlayerStateTest : public OnlineTest {
protected:
    // Looks the record up on each call, because a login can put another one in its place.
    static EnergyInfo& Energy() { return *NetworkService::PlayerInfo().energyInfo; }
};

TEST_F(PlayerStateTest, ABalanceAnnouncesItsChangesAndStaysInRange) {
    Inventory& inventory = NetworkService::PlayerInfo().inventory;
    Record({"CHANGE", "ADD", "SUB"});
    inventory.SetMoney(MoneyType::VeKo, 0);
    inventory.SetMoney(MoneyType::VeKo, 10);
    // The sum of 10 and the largest qint64 would overflow 64 bits, so the limit must be applied
    // without computing it plainly.
    EXPECT_EQ(inventory.AddMoney(MoneyType::VeKo, std::numeric_limits<qint64>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(inventory.SubMoney(MoneyType::VeKo, 5'000'000'000), 0);
    // Setting 0 on a balance of 0 announces nothing. The set to 10 gives one CHANGE, and the add
    // and the subtraction each give a CHANGE followed by their own event.
    EXPECT_THAT(heard, ElementsAre("CHANGE", "CHANGE", "ADD", "CHANGE", "SUB"));
    EXPECT_TRUE(Money::HasChanged(MoneyType::VeKo));
    EXPECT_FALSE(Money::HasChanged(MoneyType::Pebran));
}

TEST_F(PlayerStateTest, EnergyFollowsGoodPushesOnlyAndOnlyInItsLatestRecord) {
    LogIn();
    // The second login replaces the energy record. If the first one still listened, the good push
    // below would be announced twice.
    LogIn();
    Record({"update_energy"});
    Receive(R"({"id":"UPDATE_ENERGY","data":{"energy":9999}})");
    Receive(R"({"id":"UPDATE_ENERGY","data":{"energy":1},"error":"no"})");
    Receive(R"({"id":"UPDATE_ENERGY"})");
    EXPECT_EQ(Energy().Current(), 9999);
    EXPECT_TRUE(Energy().IsMaxCapacity());
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(PlayerStateTest, ABattleCostsWhatTheMainHerosStarAsks) {
    Receive(R"({"id":"LOGIN_TESTING","data":{"id":"a","energy":10}})");
    Receive(R"({"id":"LOAD_GAME_CONFIG","data":{"energy":{"star_energy":[{"star":2,"energy_per_pve":7}]},
               "pvp":{"pvpticket_require_pvpkey_reward":[{"star":2,"pvp_ticket_require":3}]}}})");
    // No hero is known yet, so there is no star to look up and the answer is -1.
    EXPECT_EQ(GameConfig().pvp.PvpTicketRequireToBattle(), -1);
    Receive(R"({"id":"GET_LIST_HERO","data":[{"state":1,"star":2,"selectedIndex":1,
               "bodyParts":[{"faction":1},{},{},{},{},{}]}]})");
    EXPECT_EQ(GameConfig().pvp.PvpTicketRequireToBattle(), 3);

    const QByteArray start = R"({"id":"START_GAME","data":{"boss":{},"players":[]}})";
    Bus::SetData("BattleMode", BattleMode::PvP);
    Receive(start);
    EXPECT_EQ(Energy().Current(), 10);

    Bus::SetData("BattleMode", BattleMode::PvE);
    Receive(R"({"id":"START_GAME","error":"Not enough energy"})");
    EXPECT_EQ(Energy().Current(), 10) << "a refused start charges nothing";
    Receive(start);
    // A two-star main hero pays 7 of the 10; the PvP start before took nothing.
    EXPECT_EQ(Energy().Current(), 3);

    // The server started a battle that the energy held here does not cover: its word holds, the energy runs out and
    // goes no lower, and its next push says what is left.
    Receive(start);
    EXPECT_EQ(Energy().Current(), 0);
    Receive(R"({"id":"UPDATE_ENERGY","data":{"energy":2}})");
    EXPECT_EQ(Energy().Current(), 2);
}

TEST_F(PlayerStateTest, ANewCapacityLevelIsAnnouncedOnce) {
    Receive(R"({"id":"LOGIN_TESTING","data":{"id":"a","energyCapacityLevel":2}})");
    Record({"update_energy", "UPGRADE_ENERGY_CAPACITY"});
    for (int reply = 0; reply < 2; ++reply) {
        Receive(R"({"id":"LOAD_GAME_CONFIG","data":{"energy":{"capacity":[{"level":2,"capacity":80}]}}})");
    }
    // Both replies announce the energy, but only the first changes the capacity, so its event
    // comes once.
    EXPECT_THAT(heard, ElementsAre("update_energy", "UPGRADE_ENERGY_CAPACITY", "update_energy"));
    EXPECT_EQ(Bus::Data<int>("UPGRADE_ENERGY_CAPACITY"), 80);
}

} // namespace
} // namespace kavo
