/*
 * Feeds fusion and breeding replies to the client and checks what they do to the Pebran balance,
 * the roster and the pair of chosen parents. The first fixture logs in and then replaces the
 * roster with two known heroes, so its tests can count exactly. The breeding test at the end works
 * on the roster that comes with the login and follows a breeding from the selection of the parents
 * to the refreshed hero list.
 */
#include "heroes/breeding/BreedingServices.h"
#include "heroes/fusion/FusionServices.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/services/NetworkService.h"
#include "support/HeroFrames.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

class HeroMakingServicesTest : public OnlineTest {
protected:
    static constexpr qint64 Main = 312251124121;
    static constexpr qint64 Support = 312251124122;

    void SetUp() override {
        LogIn();
        // This list takes the place of the one from the login, which gives the size checks below
        // their base of two heroes.
        Receive(R"({"id":"GET_LIST_HERO","data":[)" + Hero(Main, 2, 1) + "," + Hero(Support, 2, 1) + "]}");
    }

    // The frame has no id field: the hero's id travels as its body parts, and the client works it
    // out from them.
    static QByteArray Hero(qint64 id, int star, int state) {
        return QString(R"({"star":%1,"state":%2,"level":5,"bodyParts":%3})")
            .arg(star)
            .arg(state)
            .arg(BodyPartsOf(id))
            .toUtf8();
    }

    static int Pebran() { return NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran); }
};

TEST_F(HeroMakingServicesTest, AFusionReplacesTheMainHeroAndBurnsTheSupport) {
    Receive(R"({"id":"FUSION_HERO","data":{"pbrToken":700,"mainHeroId":1,"supportHeroId":2}})");
    EXPECT_EQ(Pebran(), 700);
    // The main hero comes back under its old id with star 3, so the entry has to be replaced,
    // while the support is named by its id alone.
    Receive(R"({"id":"FUSION_SUCCESS","data":{"pbrToken":650,"bodyPartLevelUp":[2,5],"supportHeroId":)" +
            QByteArray::number(Support) + R"(,"mainHero":)" + Hero(Main, 3, 1) + "}}");
    EXPECT_EQ(Pebran(), 650);
    EXPECT_EQ(Roster().GetHeroInfo(Main).star, 3);
    EXPECT_FALSE(Roster().ContainHero(Support));
    // The full list still counts two entries here, although ContainHero no longer finds the
    // support.
    EXPECT_EQ(Roster().HeroResponsesFull()->size(), 2);

    // A refusal carries no balance and no heroes.
    Receive(R"({"id":"FUSION_SUCCESS","error":"Fusion failed"})");
    Receive(R"({"id":"FUSION_CANCEL","error":"Fusion failed"})");
    EXPECT_EQ(Pebran(), 650);
    EXPECT_EQ(Roster().GetHeroInfo(Main).star, 3);
}

TEST_F(HeroMakingServicesTest, ABredHeroIsInTheRosterBeforeAnyoneHearsOfIt) {
    constexpr qint64 Child = 111111111111;
    // Starts at -1, a size no list can have, so a notice that never arrives cannot pass for a
    // roster that was read.
    qsizetype heard = -1;
    // Reads the roster during the notice itself. It must see 3, the two from SetUp and the child;
    // storing the hero after telling the subscribers would give 2.
    Bus::Subscribe("BREEDING_SUCCESS", nullptr, [&] { heard = Roster().HeroResponses().size(); });
    Receive(R"({"id":"BREEDING_HERO","data":{"pbrToken":400}})");
    EXPECT_EQ(Pebran(), 400);
    Receive(R"({"id":"BREEDING_SUCCESS","data":{"hero":)" + Hero(Child, 1, 1) + "}}");
    EXPECT_EQ(heard, 3);
    EXPECT_TRUE(Roster().ContainHero(Child));

    Receive(R"({"id":"BREEDING_SUCCESS","error":"Breeding failed"})");
    Receive(R"({"id":"BREEDING_CANCEL"})");
    EXPECT_EQ(Roster().HeroResponses().size(), 3);
    EXPECT_EQ(Pebran(), 400);
}

} // namespace
} // namespace kavo

namespace kavo {
namespace {

using BreedingTest = OnlineTest;

TEST_F(BreedingTest, LoweredCountsSurviveARosterThatDoesNotShowTheBreedingYet) {
    LogIn();
    Load("Item { BreedingHeroesSelector {} }");
    HeroIds parents;
    for (const HeroResponse& hero : Roster().HeroResponses()) {
        // Takes the first two heroes that can still breed, since a count of 0 could not be
        // lowered, and hands each to the selector as a click in the picker would.
        if (hero.breeding > 0 && parents.size() < 2) {
            parents.append(HeroResponseUtils::GetID(hero));
            Bus::Emit("select_hero", hero);
        }
    }
    ASSERT_EQ(Bus::DataOr<HeroIds>("BreedingHeroes"), parents);
    const int first = Roster().GetHeroInfo(parents[0]).breeding;
    const int second = Roster().GetHeroInfo(parents[1]).breeding;

    Receive(R"({"id":"BREEDING_SUCCESS","error":"Breeding failed"})");
    EXPECT_EQ(Roster().GetHeroInfo(parents[0]).breeding, first) << "a refusal uses no breeding";

    // Counted before both of the next notices, so the single extra request expected further down
    // also proves that the one without a hero asks for no list.
    const qsizetype asked = box.Received("GET_LIST_HERO").size();
    Receive(R"({"id":"BREEDING_SUCCESS","data":{"hero":{"bodyParts":[]}}})");
    EXPECT_EQ(Bus::DataOr<HeroIds>("BreedingHeroes"), parents) << "a notice that names no hero ends no breeding";

    // These body parts do spell an id, so the breeding counts as done: both places go back to 0
    // and each parent loses one breeding.
    Receive(R"({"id":"BREEDING_SUCCESS","data":{"hero":{"bodyParts":)" + BodyPartsOf(213122222241) + "}}}");
    EXPECT_EQ(Bus::DataOr<HeroIds>("BreedingHeroes"), (HeroIds{0, 0}));
    Settle();
    ASSERT_EQ(box.Received("GET_LIST_HERO").size(), asked + 1);
    EXPECT_EQ(box.Received("GET_LIST_HERO").last().data["gameMode"].toString(), "PVE");
    // The list has been asked for again by now, and its answer must not put the old counts back
    // over the lowered ones.
    EXPECT_EQ(Roster().GetHeroInfo(parents[0]).breeding, first - 1);
    EXPECT_EQ(Roster().GetHeroInfo(parents[1]).breeding, second - 1);
}

} // namespace
} // namespace kavo
