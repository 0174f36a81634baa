#include "heroes/record/HeroConfigs.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "inventory/chest/MysteryChestWidgets.h"
#include "support/TourTest.h"
#include "support/Walks.h"
#include "ui/flow/UIObject.h"

#include <QPointer>

namespace kavo {

namespace {

class PlayersTour : public TourTest {
protected:
    /// Every screen that the frames have made and that is closed now.
    static QList<QPointer<UIObject>> ClosedScreens() {
        QList<QPointer<UIObject>> screens;
        for (UIObject* screen : Scene::Root()->findChildren<UIObject*>()) {
            if (!ActiveUIs::IsActive(screen->Id())) {
                screens.append(screen);
            }
        }
        return screens;
    }

    static bool IsEmptyPick(const QString& slot) {
        const qint64 none = SelectHeroConfig::Current().nonHeroId;
        return std::ranges::all_of(Bus::DataOr<HeroIds>(slot), [none](qint64 id) { return id == none; });
    }

    void Back() {
        player.PressBack();
        player.Wait(0.5);
    }
};

TEST_F(PlayersTour, AfterALostLinkTheNextPlayerFindsNoListCounterChoiceOrScreenOfTheFirst) {
    SignIn("alice");
    // The first player leaves a choice, a count and a season behind on every screen that keeps one.
    Walks::PickFirstPair(player, "Fusion");
    ASSERT_FALSE(IsEmptyPick("FusionHeroes"));
    Back();
    Walks::PickFirstPair(player, "Breeding");
    ASSERT_FALSE(IsEmptyPick("BreedingHeroes"));
    Back();
    player.Tap("Arena");
    player.WaitFor("Season 7");
    EXPECT_EQ(player.Reads("tickets spent"), "Tickets spent 160");
    player.Tap("close");
    player.Tap("Mystery Chest");
    player.WaitFor("Rewards and odds");
    player.Tap("1 chest");
    player.WaitFor("Open chests?");
    Back();
    Back();
    const QList<qint64> alicesHeroes = Roster().Ids();

    // While nobody plays, the season turns; the next player has already fought in the new one.
    Command("drop");
    player.WaitFor("cannot reach its server");
    Command("season-end 0");
    sandbox::Account& bob = box.Player("bob");
    bob.standing = {.games = 4, .wins = 2, .ticketsSpent = 8};
    player.Tap("Reconnect");
    player.Tap("Play");
    const QList<QPointer<UIObject>> alicesScreens = ClosedScreens();
    ASSERT_GT(alicesScreens.size(), 5);
    SendLoginForm("bob");
    AwaitHall();

    for (const QPointer<UIObject>& screen : alicesScreens) {
        EXPECT_TRUE(screen.isNull()) << "a closed screen of the first player is made afresh: "
                                     << qPrintable(EnumName(screen->Id()));
    }
    EXPECT_EQ(Roster().HeroResponses().size(), std::ssize(bob.heroes));
    for (const qint64 id : Roster().Ids()) {
        EXPECT_FALSE(alicesHeroes.contains(id)) << id;
    }

    // The popup asks how the season stands each time it opens, and shows the counters as it opens.
    for (int opening = 0; opening < 2; ++opening) {
        player.Tap("Arena");
        player.WaitFor("Season 8");
        player.Wait(0.5);
        EXPECT_EQ(player.Reads("tickets spent"), "Tickets spent 8") << "the first season of a login is the login's own";
        player.Tap("close");
        player.Wait(0.3);
    }
    player.Tap("Fusion");
    player.Wait(0.5);
    EXPECT_TRUE(IsEmptyPick("FusionHeroes"));
    EXPECT_FALSE(player.CanTap("fuse"));
    Back();
    player.Tap("Breeding");
    player.Wait(0.5);
    EXPECT_TRUE(IsEmptyPick("BreedingHeroes"));
    EXPECT_FALSE(player.CanTap("breed"));
    Back();
    player.Tap("Mystery Chest");
    player.WaitFor("Rewards and odds");
    EXPECT_FALSE(Bus::HasData(NumberChestOpenRequester::Channel())) << "no count is chosen for the next player";
}

} // namespace

} // namespace kavo
