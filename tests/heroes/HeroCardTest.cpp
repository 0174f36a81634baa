/*
 * Puts two heroes into the shared roster, loads a card that holds a portrait, and compares the
 * text of the card's labels with what is expected. The tests vary the hero id and two values on
 * the Bus, the battle mode and the picker's mode. The roster's own record stays the same
 * throughout, so a changed text comes from the card's reading of it.
 */
#include "heroes/card/HeroVisual.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

class HeroCardTest : public OnlineTest {
protected:
    static constexpr qint64 MainHero = 312251124121;
    static constexpr qint64 Support = 111121111111;

    void SetUp() override {
        Launch();
        _card = Load("HeroCard { HeroPortrait {} }");
        AddHero(MainHero, 1);
        AddHero(Support, 2);
    }

    static void AddHero(qint64 id, int slot) {
        HeroResponse hero(id);
        std::tie(hero.level, hero.star, hero.rarity, hero.selectedIndex) = std::tuple(12, 4, 9, slot);
        Roster().AddHero(hero);
    }

    /// The level and rarity that the card reads for the hero.
    QString Shown(qint64 id) {
        FindComponent<HeroVisual>(_card)->UpdateView(id);
        QStringList texts;
        // The labels are joined in tree order, so "Lv 12 9" is the level text followed by the
        // rarity 9 set in AddHero.
        for (const Label* label : _card->findChildren<Label*>()) {
            texts.append(label->PlainText());
        }
        return texts.join(' ');
    }

private:
    QQuickItem* _card = nullptr;
};

TEST_F(HeroCardTest, ShowsAnOwnHeroAStrangerOrNobody) {
    EXPECT_EQ(Shown(MainHero), "Lv 12 9");
    EXPECT_EQ(Shown(515151515151), "Lv 0 ?");
    EXPECT_EQ(Shown(999999999999), "Lv 0 ?");
    // Id 0 leaves the level text empty, where an unknown id still gives "Lv 0"; the leading space
    // is the join after that empty text.
    EXPECT_EQ(Shown(0), " ?");
}

TEST_F(HeroCardTest, PvpLevelsEveryHeroOnEveryScreen) {
    Bus::Emit("BattleMode", BattleMode::PvP);
    for (const SelectHeroMode mode : {SelectHeroMode::Normal, SelectHeroMode::HeroTeam, SelectHeroMode::Fusion}) {
        Bus::Emit("HeroSelectSlotInteractableMode", mode);
        EXPECT_EQ(Shown(Support), "Lv 8 9") << qPrintable(EnumName(mode));
        EXPECT_EQ(Shown(MainHero), "Lv 8 9") << qPrintable(EnumName(mode));
    }
    // PvP changes the displayed level alone: the card says 8 while the record still holds 12,
    // which is why going back to PvE brings 12 back.
    EXPECT_EQ(Roster().GetHeroInfo(MainHero).level, 12);
    Bus::Emit("BattleMode", BattleMode::PvE);
    EXPECT_EQ(Shown(Support), "Lv 12 9");
}

} // namespace
} // namespace kavo
