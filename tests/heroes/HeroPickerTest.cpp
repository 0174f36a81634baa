/*
 * Covers the hero picker: which heroes a mode lists, what restoring levels costs and gives, and
 * how the panel copes with a very large roster. Rosters and price tables arrive as server frames,
 * and the picker's mode and the chosen fusion heroes are read from the Bus, so a test changes the
 * outcome by emitting there. The last test measures real time, so its result also depends on the
 * machine.
 */
#include "engine/widgets/RecyclingList.h"
#include "heroes/picker/HeroToSelectSlot.h"
#include "heroes/picker/SelectionConditions.h"
#include "heroes/restore/RestoreLevels.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "support/HeroFrames.h"
#include "support/OnlineTest.h"

#include <QElapsedTimer>

namespace kavo {
namespace {

class HeroPickerTest : public OnlineTest {
protected:
    void SetUp() override { LogIn(); }

    /// A hero whose id is `digits` read as six pairs, at the top of its star with a full bar.
    static QByteArray Hero(qint64 id, int star, int level, int exp = 100) {
        // The level fills both places marked %2, so a hero is at its maximum level by
        // construction; only a lower exp makes it unready.
        return QString(R"({"star":%1,"level":%2,"maxLevel":%2,"exp":%3,"expToUpLevel":100,"breeding":2,"state":1,
                          "bodyParts":%4})")
            .arg(star)
            .arg(level)
            .arg(exp)
            .arg(BodyPartsOf(id))
            .toUtf8();
    }

    void ReceiveRoster(const QList<QByteArray>& heroes) {
        Receive(R"({"id":"GET_LIST_HERO","data":[)" + heroes.join(',') + "]}");
    }

    static QList<qint64> Listed(SelectHeroMode mode) {
        QList<qint64> ids;
        for (const HeroResponse& hero : ListedHeroes(mode)) {
            ids.append(HeroResponseUtils::GetID(hero));
        }
        return ids;
    }
};

TEST_F(HeroPickerTest, FusionListsOnlyHeroesThatFitTheNextPlace) {
    using testing::UnorderedElementsAre;
    // The third pair of digits is 51 in FireTop, FireMate and Unready but 31 in WaterTop. That
    // pair is what sets WaterTop apart once a fire hero is chosen.
    constexpr qint64 FireTop = 111151111111, FireMate = 121151111111, WaterTop = 111131111111;
    constexpr qint64 TopStar = 111141111111, Unready = 131151111111;
    const int cap2 = GameConfig().levelCapacityStar.GetMaxLevelAtStar(2);
    const int cap6 = GameConfig().levelCapacityStar.GetMaxLevelAtStar(6);
    // TopStar is full but already has star 6, and Unready has 40 of 100 experience. Fusion must
    // leave out both, for different reasons.
    ReceiveRoster({Hero(FireTop, 2, cap2), Hero(FireMate, 2, cap2), Hero(WaterTop, 2, cap2), Hero(TopStar, 6, cap6),
                   Hero(Unready, 2, cap2, 40)});

    Bus::Emit("FusionHeroes", HeroIds{0, 0});
    EXPECT_THAT(Listed(SelectHeroMode::Fusion), UnorderedElementsAre(FireTop, FireMate, WaterTop));
    // With FireTop in the first place, the hero itself and the one of another element drop out,
    // which leaves FireMate.
    Bus::Emit("FusionHeroes", HeroIds{FireTop, 0});
    EXPECT_THAT(Listed(SelectHeroMode::Fusion), UnorderedElementsAre(FireMate));
    Bus::Emit("FusionHeroes", HeroIds{FireTop, FireMate});
    EXPECT_TRUE(Listed(SelectHeroMode::Fusion).isEmpty());
    // The fusion choice narrows the fusion list alone; the team picker still offers all five
    // heroes.
    EXPECT_EQ(Listed(SelectHeroMode::HeroTeam).size(), 5);
}

TEST_F(HeroPickerTest, TheRestorePriceCountsEachTierAndTheTargetsTierOnceMore) {
    Receive(R"({"id":"LOAD_GAME_CONFIG","data":{"restore_Level":{"restore_level_price":[
        {"min_level":1,"max_level":10,"pebrans_per_level":100},{"min_level":11,"max_level":20,"pebrans_per_level":200}]}}})");
    EXPECT_EQ(RestoreLevelsPriceOf(5, 15), 1600);
    EXPECT_EQ(RestoreLevelsPriceOf(10, 12), 600);
    // Equal levels cost nothing, so the extra charge for the target's tier must not apply when
    // there is no level to restore.
    EXPECT_EQ(RestoreLevelsPriceOf(7, 7), 0);
    // The table ends at level 20. A target of 25 is still priced, at six times the last tier's
    // 200.
    EXPECT_EQ(RestoreLevelsPriceOf(15, 25), 200 * 6);

    HeroResponse hero;
    std::tie(hero.level, hero.maxLevel) = std::tuple(5, 15);
    // Ten levels are missing. A quarter of them is 2.5 and gives 2, while 0.35 of them is 3.5 and
    // gives 4: halves go to the even number, so neither cutting off nor rounding halves up would
    // pass both checks.
    EXPECT_EQ(RestoredLevels(hero, 0.25), 2);
    EXPECT_EQ(RestoredLevels(hero, 0.35), 4);
}

TEST_F(HeroPickerTest, TenThousandHeroesNeedOnlyTheCellsOnView) {
    QList<QByteArray> heroes;
    for (int i = 0; i < 10000; ++i) {
        // Spreads the digits of i over separate decimal places of the id, the units at the tens,
        // the tens at the thousands and the hundreds from 100,000 up, so that no two heroes get
        // the same id.
        heroes.append(Hero(111111111111 + qint64{i % 10} * 10 + (i / 10 % 10) * 1000 + (i / 100 % 100) * 100000, 1, 3));
    }
    ReceiveRoster(heroes);
    QQuickItem* panel = Load("SelectHeroPanelScreen {}");
    Step();
    auto* list = panel->findChild<RecyclingList*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 10000);

    QElapsedTimer timer;
    timer.start();
    for (int page = 1; page <= 50; ++page) {
        // Moves on by a fiftieth of the scroll range and runs a step each time, so that the list
        // has to refill its cells on every page.
        list->ScrollTo(list->ScrollSize() * page / 50);
        Step();
    }
    // Returns the time so far and starts the clock again, which keeps the scrolling out of the
    // filter time.
    const qint64 scrolling = timer.restart();
    Bus::Emit("HeroSelectSlotInteractableMode", SelectHeroMode::RestoreLevels);
    Bus::Emit("HeroSelectSlotInteractableMode", SelectHeroMode::Normal);
    const qint64 filtering = timer.elapsed();
    // Counted after scrolling through the whole list: cells must have been reused, or their number
    // would have grown with the pages.
    EXPECT_LT(FindComponentsBelow<HeroToSelectSlot>(panel).size(), 30);
    EXPECT_LT(scrolling, 2000) << "50 pages took " << scrolling << " ms";
    EXPECT_LT(filtering, 1000) << "two filters took " << filtering << " ms";
}

} // namespace
} // namespace kavo
