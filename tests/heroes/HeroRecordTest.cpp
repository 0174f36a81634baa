/*
 * Checks the hero record and the rules around it: the translation between an id and its body
 * parts, what a refused hero list does to the roster, the preview of gained experience, and the
 * handling of empty team slots. Most of it calls plain functions on records built in place. The
 * roster test needs a login, and the experience test needs the level caps that it sends as a game
 * config.
 */
#include "heroes/art/BodyPartInfo.h"
#include "heroes/record/HeroConfigs.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using namespace HeroResponseUtils;
using HeroRecordTest = OnlineTest;

constexpr qint64 FireHero = 312251124121;

TEST_F(HeroRecordTest, BodyPartsSpellTheIdAndTheIdSpellsThem) {
    HeroResponse hero(FireHero);
    EXPECT_EQ(GetID(hero), FireHero);
    EXPECT_EQ(GetElement(hero), HeroElement::Fire);
    // The digits after the first are a pair from the id 31 22 51 12 41 21: the face takes the
    // first, 31, and the back hand the fourth, 12.
    EXPECT_EQ(BodyPartInfo(PartID::Face, "312251124121").ToString(), "131");
    EXPECT_EQ(BodyPartInfo(PartID::BackHand, "312251124121").ToString(), "412_1");
    EXPECT_EQ(BodyPartInfo(PartID::Leg, "3122").ToString(), "500") << "no drawing has this key: the default is drawn";

    // A seventh part extends the id by its faction and skin: 4 and 10 append 410 to the twelve
    // digits.
    hero.bodyParts.append({.faction = 4, .skinId = 10});
    EXPECT_EQ(GetID(hero), 312251124121410);
    // With ten more digits for the skin the id would no longer fit a qint64, and a negative skin
    // spells no number. Both must give 0, not a wrong id.
    for (const int unusable : {2'000'000'000, -1}) {
        hero.bodyParts.last().skinId = unusable;
        EXPECT_EQ(GetID(hero), 0);
    }
    // Five parts are too few to spell an id, so the answer is 0 again and not a shorter number.
    hero.bodyParts.resize(5);
    EXPECT_EQ(GetID(hero), 0);
    for (const qint64 noId : {qint64{0}, qint64{9999}, -FireHero}) {
        EXPECT_EQ(HeroResponse(noId), HeroResponse());
    }
    EXPECT_EQ(GetElement(9999), HeroElement::None);
}

TEST_F(HeroRecordTest, ARefusalKeepsTheRosterOfThisLoginAndOnlyAnEmptyOneClearsIt) {
    LogIn();
    const qsizetype owned = Roster().HeroResponses().size();
    ASSERT_GT(owned, 0);
    Record({"GET_LIST_HERO"});
    // Both replies are errors, and their text decides: this one keeps the heroes, while the one
    // saying that they are empty clears the roster.
    Receive(R"({"id":"GET_LIST_HERO","error":"The server is busy"})");
    EXPECT_EQ(Roster().HeroResponses().size(), owned);
    Receive(R"({"id":"GET_LIST_HERO","error":"Your heroes are empty"})");
    EXPECT_TRUE(Roster().HeroResponses().isEmpty());
    EXPECT_EQ(heard.size(), 2) << "a refusal still tells the screens";
}

TEST_F(HeroRecordTest, PreviewedExperienceStopsAtTheCapOfTheStar) {
    Launch();
    // Star 1 is capped at level 5. Star 2 is left out, and its case below stays at level 4 with a
    // full bar.
    Receive(R"({"id":"LOAD_GAME_CONFIG","data":{"level_capacity_star":{"level_capacity_star":[
                {"star":"1","level":"5"}]}}})");
    struct Case {
        int star, levelSize, exp, gain, level, shownExp;
    };
    // Each case starts at level 4. In the second, 250 shows as 50, and 60 more makes 110: level 5
    // with 10 left. A stored 200 stands for a full bar, so 10 more also gives level 5 with 10. At
    // the cap the bar stops at 100, even for the largest int, which must not overflow, and a level
    // size of 0 must not be divided by.
    for (const Case& each : {Case{1, 100, 50, 30, 4, 80},
                             {1, 100, 250, 60, 5, 10},
                             {1, 100, 50, 150, 5, 100},
                             {1, 100, 200, 10, 5, 10},
                             {1, 100, 50, std::numeric_limits<int>::max(), 5, 100},
                             {2, 100, 50, 150, 4, 100},
                             {1, 0, 1, 30, 4, 0}}) {
        HeroResponse hero;
        hero.level = 4;
        std::tie(hero.star, hero.expToUpLevel, hero.exp) = std::tie(each.star, each.levelSize, each.exp);
        AddFakeExp(hero, each.gain);
        EXPECT_EQ(std::pair(hero.level, GetRealHeroExp(hero)), std::pair(each.level, each.shownExp)) << each.gain;
    }
}

TEST_F(HeroRecordTest, ASelectionKeepsItsEmptySlots) {
    Launch();
    HeroResponse support(FireHero);
    support.selectedIndex = 2;
    // The index counts from 1, so 2 is the middle place here. The second function ignores the
    // index and moves the hero to the front.
    EXPECT_EQ(GetStandardBattleHeroId({support}), HeroIds({0, FireHero, 0}));
    EXPECT_EQ(GetSelectedHeroIdDefaultValueIfNull({support}), HeroIds({FireHero, 0, 0}));

    const SelectHeroConfig& rules = SelectHeroConfig::Current();
    // Fills the first gap and no other; a team without a gap comes back unchanged, not longer.
    EXPECT_EQ(rules.ReplaceNoneHeroBy({5, 0, 0}, 7), HeroIds({5, 7, 0}));
    EXPECT_EQ(rules.ReplaceNoneHeroBy({5, 6}, 7), HeroIds({5, 6}));
    // A support without a main hero is invalid, but an empty team is allowed.
    EXPECT_FALSE(rules.IsValidSelectedHeroes({0, 7, 0}));
    EXPECT_TRUE(rules.IsValidSelectedHeroes({}));
    EXPECT_FALSE(rules.IsFullSelection({5, 6, 7}, 2));
}

} // namespace
} // namespace kavo
