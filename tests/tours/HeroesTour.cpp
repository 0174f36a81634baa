/*
 * Plays the hero screens as a player would: browsing, building teams, restoring levels, fusing,
 * breeding and choosing an avatar. Tests that need a special account change it before signing in,
 * and a refusal or a withheld answer is set up before the tap that asks for it. The checks then
 * compare what the screen reads, what the client's roster holds and what the sandbox received or
 * keeps. Fusion and breeding run in two halves: the client's confirmation changes nothing, and a
 * sandbox command then brings the result.
 */
#include "battle/BattleMode.h"
#include "engine/platform/Preferences.h"
#include "heroes/avatar/AvatarData.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "support/TourTest.h"
#include "support/Walks.h"

#include <QJsonArray>

namespace kavo {

namespace {

// Gives the tests a way into the Heroes screen, the history of team requests and a way to pick a
// hero who is still free.
class HeroesTour : public TourTest {
protected:
    // Signs in first, so any change to the account must be made before this call to be part of the
    // roster that the client receives.
    void OpenHeroes() {
        SignIn();
        player.Tap("Heroes");
        player.Wait(0.5);
    }

    /// The teams sent so far, each as its ids.
    QList<QList<qint64>> TeamsSent() const {
        // Rebuilt from the sandbox's record at each call, oldest first, so a test can follow both
        // the number of requests and the latest one. A cleared team appears as an empty list,
        // which is not the same as no request.
        QList<QList<qint64>> teams;
        for (const auto& frame : box.Received("SELECT_TEAM_HERO")) {
            QList<qint64> ids;
            for (const QJsonValue id : frame.data["heroIds"].toArray()) {
                ids.append(id.toInteger());
            }
            teams.append(ids);
        }
        return teams;
    }

    /// Taps the picker's cell of the first listed hero that is outside the team and not `besides`.
    qint64 PickFreeHero(qint64 besides = 0) {
        // One index serves the roster, its ids and the picker's cells, so this holds only while
        // the picker lists the whole roster in roster order. If heroes 0 to 2 are in the team, the
        // loop stops at i = 3 and taps "Cell 3". The default of 0 for `besides` excludes nobody,
        // as 0 stands for no hero.
        const HeroList& heroes = Roster().HeroResponses();
        for (qsizetype i = 0; i < heroes.size(); ++i) {
            const qint64 id = Roster().Ids()[i];
            if (heroes[i].selectedIndex == 0 && id != besides) {
                const QString cell = QString("Cell %1").arg(i);
                player.ScrollTo("heroes", cell);
                player.Tap(cell);
                player.Wait(0.3);
                return id;
            }
        }
        // Returning 0 lets the test run on to its own checks, but the failure recorded here
        // already marks it as failed.
        ADD_FAILURE() << "every hero is in the team";
        return 0;
    }
};

TEST_F(HeroesTour, AHeroIsLookedAtInBothModes) {
    OpenHeroes();
    player.Photograph("HeroInfoWindow");
    player.Photograph("SelectHeroPanel");
    player.Photograph("HeroMainEnvironment");
    // The first hero is the one shown on opening. Its real level must be above the PvP level, or
    // the label would read the same in both modes and the checks below would prove nothing.
    const HeroResponse strongest = Roster().HeroResponses().first();
    ASSERT_GT(strongest.level, GetHeroListServerService::PvpLevel);
    EXPECT_EQ(player.Reads("hero level"), QString("Level %1").arg(GetHeroListServerService::PvpLevel));
    // Reads the switch anew at each call, so the same check serves before and after a tap.
    const auto isPvp = [this] { return Find("battle mode").property("isOn").toBool(); };
    EXPECT_TRUE(isPvp());

    // A refused switch leaves the switch, and the levels under it, at the roster's mode.
    box.RefuseNext("GET_LIST_HERO", "Try again later");
    player.Tap("battle mode");
    player.Wait(0.5);
    // The PvE roster was really asked for, so the unchanged switch below comes from the refusal
    // and not from a tap that did nothing.
    EXPECT_EQ(box.Received("GET_LIST_HERO").last().data["gameMode"].toString(), "PVE");
    EXPECT_TRUE(isPvp());
    EXPECT_EQ(player.Reads("hero level"), QString("Level %1").arg(GetHeroListServerService::PvpLevel));

    // Only one answer was refused, so the same tap now goes through, and the label turns from the
    // PvP level to the hero's real one.
    player.Tap("battle mode");
    player.Wait(0.5);
    EXPECT_FALSE(isPvp());
    EXPECT_EQ(box.Received("GET_LIST_HERO").last().data["gameMode"].toString(), "PVE");
    EXPECT_EQ(player.Reads("hero level"), QString("Level %1").arg(Roster().HeroResponses().first().level));
    player.Photograph("HeroInfoWindow-pve");

    player.Tap("Cell 3");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("hero name"), QString("Hero #%1").arg(Roster().Ids()[3]));
}

TEST_F(HeroesTour, ATeamIsBuiltChangedAndClearedWithExactlyTheRightRequests) {
    // A reference into the sandbox, so later reads of alice.pveTeam show the team as the server
    // has it after each request.
    const sandbox::Account& alice = box.Player("alice");
    OpenHeroes();
    player.Tap("Team");
    player.Wait(0.5);
    player.Photograph("SelectTeamWindow");
    EXPECT_TRUE(TeamsSent().isEmpty());

    player.Tap("PvE");
    player.Wait(0.5);
    EXPECT_EQ(box.Received("GET_LIST_HERO").last().data["gameMode"].toString(), "PVE");
    EXPECT_TRUE(TeamsSent().isEmpty());
    // A copy, unlike `alice`: the expected teams below are built from the ids held before the
    // first edit.
    const QList<qint64> team = alice.pveTeam;
    EXPECT_EQ(Roster().ServerTeam(), team);
    player.Photograph("HeroListNavigator");
    player.Photograph("TotalHeroFrame");

    player.Tap("empty Support 2");
    player.Wait(0.5);
    // Emptying the last place sends the whole remaining team, not the one change: [a, b, c] goes
    // out as [a, b]. Looking at the window and changing its mode have sent nothing before this.
    ASSERT_EQ(TeamsSent(), (QList<QList<qint64>>{{team[0], team[1]}}));
    EXPECT_EQ(box.Received("SELECT_TEAM_HERO").last().data["gameMode"].toString(), "PVE");

    const qint64 picked = PickFreeHero();
    // The count is asserted before the last request is read, so a missing request stops the test
    // here instead of an older one being compared. It also shows that one tap sends one request.
    ASSERT_EQ(TeamsSent().size(), 2);
    EXPECT_EQ(TeamsSent().last(), (QList<qint64>{team[0], team[1], picked}));
    EXPECT_EQ(alice.pveTeam, TeamsSent().last());
    player.Photograph("SelectTeamEnvironment");

    // The main hero carries the team: taking it out sends an empty list, and the two supports go
    // with it.
    player.Tap("empty Main");
    player.Wait(0.5);
    ASSERT_EQ(TeamsSent().size(), 3);
    EXPECT_TRUE(TeamsSent().last().isEmpty());
    EXPECT_FALSE(player.CanTap("Clear team"));

    const qint64 main = PickFreeHero();
    ASSERT_EQ(TeamsSent().size(), 4);
    // One pick into an empty team sends three ids: the picked hero comes first as the main, and
    // the support places are filled along with it.
    EXPECT_EQ(TeamsSent().last().size(), 3);
    EXPECT_EQ(TeamsSent().last().first(), main);
    player.Photograph("SelectTeamWindow-new-main");

    player.Tap("Clear team");
    player.Wait(0.5);
    ASSERT_EQ(TeamsSent().size(), 5);
    EXPECT_TRUE(TeamsSent().last().isEmpty());
    EXPECT_TRUE(alice.pveTeam.isEmpty());
}

TEST_F(HeroesTour, TheTeamWindowShowsTheRostersModeAndEditsNothingUntilAnotherModesRosterComes) {
    OpenHeroes();
    ASSERT_EQ(Bus::DataOr("BattleMode", BattleMode::None), BattleMode::PvP);
    // Counted before the window opens, so that an unneeded second request for the same roster
    // would show.
    const qsizetype asked = box.Received("GET_LIST_HERO").size();
    // The tabs are found by name at each call, so the check reads their present state.
    const auto lit = [this](const QString& tab) { return Find(tab + " tab").property("selected").toBool(); };
    player.Tap("Team");
    player.Wait(0.5);
    EXPECT_TRUE(lit("pvp"));
    EXPECT_FALSE(lit("pve"));
    EXPECT_EQ(Bus::DataOr("BattleMode", BattleMode::None), BattleMode::PvP);
    EXPECT_EQ(box.Received("GET_LIST_HERO").size(), asked) << "the roster held is the PvP one";

    // A refused switch leaves the mode, its button and its heroes as they were.
    const HeroIds pvpTeam = Roster().ServerTeam().value_or(HeroIds());
    box.RefuseNext("GET_LIST_HERO", "Try again later");
    player.Tap("PvE");
    player.Wait(0.5);
    EXPECT_EQ(box.Received("GET_LIST_HERO").last().data["gameMode"].toString(), "PVE");
    EXPECT_FALSE(IsWaitPanelUp());
    EXPECT_TRUE(lit("pvp"));
    EXPECT_FALSE(lit("pve"));
    EXPECT_EQ(Bus::DataOr("BattleMode", BattleMode::None), BattleMode::PvP);
    // The roster's team is optional, and an absent one is not equal to an empty list. The
    // comparison therefore also fails if the refusal made the client lose its team.
    EXPECT_EQ(Roster().ServerTeam(), pvpTeam);

    // Until the other mode's roster comes, nothing can be edited, and the mode is still the roster's.
    box.AnswerNext("GET_LIST_HERO", {});
    // The empty answer set up above leaves this request without its roster, so the wait panel
    // stays up. In the refused case before it, an answer came and the panel went down.
    player.Tap("PvE");
    player.Wait(0.5);
    EXPECT_TRUE(IsWaitPanelUp());
    EXPECT_FALSE(player.CanTap("Clear team"));
    EXPECT_EQ(Bus::DataOr("BattleMode", BattleMode::None), BattleMode::PvP);
    EXPECT_TRUE(TeamsSent().isEmpty());
    EXPECT_EQ(box.Player("alice").pvpTeam, pvpTeam);
}

// Ways to the team window while another mode's roster is on its way, that reply held: the window shows the mode of the
// heroes that it holds, and an edit there goes to that mode's team alone, whatever mode the screens passed have asked.
TEST_F(HeroesTour, ATeamWindowReachedWhileAnotherModesRosterIsOnItsWayEditsTheTeamItShows) {
    // One way to the team window. `held` is the mode of the roster that the client still has at
    // the end of the walk, not the mode that was asked for last.
    struct Route {
        QString name;
        std::function<void()> walk;
        QString held;
    };
    // Withholds the answer to the next roster request only, so it must be called just before the
    // step that makes that request. Called too early, it would swallow a roster that the route
    // needs.
    const auto holdRoster = [this] { box.AnswerNext("GET_LIST_HERO", {}); };
    const auto openArena = [this] {
        player.Tap("Arena");
        player.Tap("Battle");
        player.WaitFor("Boss battle");
        player.Wait(0.5);
    };
    // Goes back to the hall and in again through Heroes, so the team window is reached while the
    // request from the earlier screen is still unanswered.
    const auto heroesTeamTab = [this] {
        player.Tap("back");
        player.Wait(0.5);
        player.Tap("Heroes");
        player.Wait(0.5);
        player.Tap("Team");
    };
    const std::vector<Route> routes{
        {"the arena, which asks for PvE, and its team button",
         [&] {
             holdRoster();
             openArena();
             player.Tap("team");
         },
         "PVP"},
        {"fusion, which asks for PvE, and the Heroes' team tab",
         [&] {
             holdRoster();
             player.Tap("Fusion");
             player.Wait(0.5);
             heroesTeamTab();
         },
         "PVP"},
        {"breeding, which asks for PvE, and the Heroes' team tab",
         [&] {
             holdRoster();
             player.Tap("Breeding");
             player.Wait(0.5);
             heroesTeamTab();
         },
         "PVP"},
        {"the arena's PvP fight, which asks for PvP, and the team button",
         [&] {
             // Here the arena is opened before the answer is withheld, so the PvE roster arrives
             // and is the one held. The withheld request is the later one for PvP, the reverse of
             // the other three routes.
             openArena();
             holdRoster();
             player.Tap("fight player");
             player.Wait(0.2);
             player.Tap("team");
         },
         "PVE"},
    };
    sandbox::Account& alice = box.Player("alice");
    const QList<qint64> pveTeam = alice.pveTeam;
    const QList<qint64> pvpTeam = alice.pvpTeam;
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name.toStdString());
        // Each route ends by taking a support out of one team in the sandbox. Both teams are put
        // back before signing in, so that each route starts from the same account.
        Restart();
        alice.pveTeam = pveTeam;
        alice.pvpTeam = pvpTeam;
        SignIn();
        // Counted after sign-in, so the requests of sign-in and of earlier routes do not pass for
        // those of this walk.
        const qsizetype asked = box.Received("GET_LIST_HERO").size();
        const qsizetype sent = box.Received("SELECT_TEAM_HERO").size();
        route.walk();
        player.Wait(0.5);
        ASSERT_TRUE(IsOpen(UIId::SelectTeamWindow));
        // These two checks prove that the route creates the case under test: a roster was asked
        // for during the walk, and its mode differs from the one still held. Without them, a route
        // that asked for nothing could pass.
        ASSERT_GT(box.Received("GET_LIST_HERO").size(), asked);
        ASSERT_NE(box.Received("GET_LIST_HERO").last().data["gameMode"].toString(), route.held);

        const bool heldPvp = route.held == "PVP";
        EXPECT_EQ(Find("pvp tab").property("selected").toBool(), heldPvp);
        EXPECT_EQ(Find("pve tab").property("selected").toBool(), !heldPvp);
        EXPECT_EQ(Roster().ServerTeam(), heldPvp ? pvpTeam : pveTeam);
        EXPECT_FALSE(IsOpen(UIId::ArenaNavigator)) << "the arena lies over the team";
        ASSERT_TRUE(player.CanTap("empty Support 2"));
        player.Tap("empty Support 2");
        player.Wait(0.5);
        ASSERT_EQ(box.Received("SELECT_TEAM_HERO").size(), sent + 1);
        EXPECT_EQ(box.Received("SELECT_TEAM_HERO").last().data["gameMode"].toString(), route.held);
        // The sandbox's teams show where the edit landed. With PVP held, alice.pveTeam must be
        // unchanged, and alice.pvpTeam must have gone from [a, b, c] to [a, b].
        EXPECT_EQ(heldPvp ? alice.pveTeam : alice.pvpTeam, heldPvp ? pveTeam : pvpTeam) << "the other mode's team";
        EXPECT_EQ(heldPvp ? alice.pvpTeam : alice.pveTeam, (heldPvp ? pvpTeam : pveTeam).first(2));
    }
}

// The server fights a PvP team at PvP levels and stars, supports too: the Heroes and Team screens say the same.
TEST_F(HeroesTour, InPvpTheTeamShowsTheLevelsAndBuffThatTheBattleFightsWith) {
    sandbox::Account& alice = box.Player("alice");
    // Supports whose real level and star are above their PvP ones, where the two views part.
    QList<qint64> seasoned;
    for (const sandbox::Hero& hero : alice.heroes) {
        if (hero.level > GetHeroListServerService::PvpLevel && hero.star > GetHeroListServerService::PvpStar) {
            seasoned.append(hero.Id());
        }
    }
    // Three are needed: place 0 of the team is the main hero, and places 1 and 2 are the supports.
    // The team is set before sign-in so that the roster arrives with it.
    ASSERT_GE(seasoned.size(), 3);
    alice.pvpTeam = seasoned.first(3);
    OpenHeroes();
    player.Tap("Team");
    player.Wait(0.5);
    ASSERT_TRUE(Find("pvp tab").property("selected").toBool());
    double buff = 0;
    for (const int slot : {1, 2}) {
        const sandbox::Hero& support = alice.HeroWithId(alice.pvpTeam[slot]);
        EXPECT_EQ(player.Reads(QString("support %1").arg(slot)),
                  QString("Support %1 Level %2").arg(slot).arg(GetHeroListServerService::PvpLevel));
        const sandbox::Hero pvp = support.ForPvp();
        // Elements count from 1 and the table from 0, hence the - 1. The table gives the element
        // of support that suits the main hero's element.
        const bool suits =
            sandbox::rules::SuitedSupport[alice.HeroWithId(alice.pvpTeam[0]).Element() - 1] == pvp.Element();
        // A support that does not suit gives half its buff. If two supports were worth 0.1 each
        // and only one suited, the sum would be 0.1 + 0.05 = 0.15, shown as +15% if the cap allows
        // it.
        buff += sandbox::rules::SupportBuff(pvp.star, pvp.rarity) * (suits ? 1 : 0.5);
    }
    // The cap applies to the sum of both supports, not to each one, and rounding comes last.
    // Rounding each share first could give a different percentage.
    EXPECT_EQ(player.Reads("support buff"),
              QString("Support buff +%1%").arg(qRound(100 * std::min(buff, sandbox::rules::TopTeamBuff))));
}

TEST_F(HeroesTour, ARestoreIsRefusedAndThenAccepted) {
    OpenHeroes();
    player.Tap("Restore");
    player.Wait(0.5);
    player.Photograph("RestoreHeroLevelWindow-empty");
    // Finds the first hero below its highest level, which is the one expected in the first cell of
    // the restore list. The heroId sent at the end confirms that both are the same hero.
    const auto lost = std::ranges::find_if(Roster().HeroResponses(),
                                           [](const HeroResponse& hero) { return hero.level < hero.maxLevel; });
    ASSERT_NE(lost, Roster().HeroResponses().end());
    // Copied, because the restore changes the roster, while the checks below still need the level
    // from before it.
    const HeroResponse hero = *lost;
    const qint64 id = HeroResponseUtils::GetID(hero);

    player.Tap("Cell 0");
    player.Wait(0.3);
    // The target starts at the highest level, so it can only go down. With a highest level of 20,
    // two taps on "fewer levels" give 18.
    EXPECT_EQ(player.Reads("target level"), QString::number(hero.maxLevel));
    EXPECT_FALSE(player.CanTap("more levels"));
    player.Tap("fewer levels");
    player.Tap("fewer levels");
    const int target = hero.maxLevel - 2;
    EXPECT_EQ(player.Reads("target level"), QString::number(target));
    player.Photograph("RestoreHeroLevelWindow");
    player.Photograph("RestoreHeroLevelEnvironment");

    const QString pebran = player.Reads("Pebran");
    const Holdings held = Holds();
    player.Tap("restore levels");
    player.WaitFor("Restore levels?");
    player.Photograph("ConfirmRestoreHeroLevelPopup");
    box.RefuseNext("RESTORE_HERO_LEVEL", "That level cannot be restored");
    player.Tap("confirm restore");
    player.WaitFor("The levels could not be restored.");
    player.Wait(0.3);
    // A refusal must cost nothing: the shown balance, the holdings and the hero's level in the
    // sandbox are each compared with their state before the try.
    EXPECT_EQ(player.Reads("Pebran"), pebran);
    EXPECT_EQ(Holds(), held);
    EXPECT_EQ(box.Player("alice").HeroWithId(id).level, hero.level);

    const sandbox::Account& alice = box.Player("alice");
    // A copy of the number, since `alice` refers to the live account and its balance falls with
    // the restore.
    const int before = alice.pebran;
    // No cell is tapped again: the refusal has left the hero and the target chosen, and the
    // request checked below carries both.
    player.Tap("restore levels");
    player.Tap("confirm restore");
    player.WaitFor("Your hero's levels are restored!");
    player.Wait(0.5);
    const auto sent = box.Received("RESTORE_HERO_LEVEL").last().data;
    EXPECT_EQ(sent["restoredLevel"].toInt(), target);
    EXPECT_EQ(sent["heroId"].toInteger(), id);
    // The new level is checked in the client's roster and in the sandbox, so an update on one side
    // alone fails.
    EXPECT_EQ(Roster().GetHeroInfo(id).level, target);
    EXPECT_EQ(box.Player("alice").HeroWithId(id).level, target);
    EXPECT_EQ(player.Reads("Pebran"), FormatNumber(alice.pebran, u"N0"));
    EXPECT_LT(alice.pebran, before);
}

TEST_F(HeroesTour, AFusionGoesFromThePickToThePushedResult) {
    SignIn();
    player.Tap("Fusion");
    player.Wait(0.5);
    player.Tap("fusion rules");
    player.Photograph("FusionInfoPopup");
    player.Tap("close");
    player.Wait(0.3);
    EXPECT_FALSE(player.CanTap("fuse"));

    player.Tap("Cell 0");
    player.Wait(0.3);
    // The picked pair is a list of two ids, main first, where 0 marks an empty place. Its size is
    // therefore 2 after the first pick already, and only the ids tell whether the pair is
    // complete.
    const HeroIds picked = Bus::DataOr<HeroIds>("FusionHeroes");
    ASSERT_EQ(picked.size(), 2);
    const qint64 main = picked[0];
    const HeroResponse mainBefore = Roster().GetHeroInfo(main);
    EXPECT_EQ(Roster().Ids().indexOf(main) >= 0, true);
    EXPECT_FALSE(player.CanTap("fuse"));
    // The same cell now holds another hero: after the first pick, the list offers only heroes that
    // fit as its support.
    player.Tap("Cell 0");
    player.Wait(0.3);
    // value(1) gives 0 when the list is too short, so the next check covers a missing place as
    // well as an empty one.
    const qint64 support = Bus::DataOr<HeroIds>("FusionHeroes").value(1);
    ASSERT_NE(support, 0);
    EXPECT_EQ(HeroResponseUtils::GetElement(support), HeroResponseUtils::GetElement(main));
    EXPECT_TRUE(player.Sees("No hero fits here."));
    // Emptying the place brings the fitting heroes back to the list, and the next tap on the first
    // cell picks the same support again, as the pair below shows.
    player.Tap("empty Support");
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("No hero fits here."));
    player.Tap("Cell 0");
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("No hero fits here.")) << "the note comes back whenever the list is empty";
    EXPECT_EQ(Bus::DataOr<HeroIds>("FusionHeroes"), (HeroIds{main, support}));
    player.Photograph("FusionWindow");
    player.Photograph("FusionEnvironment");

    const Holdings before = Holds();
    player.Tap("fuse");
    player.WaitFor("Fuse these heroes?");
    player.Photograph("ConfirmFusionPopup");
    player.Tap("confirm fusion");
    player.WaitFor("Your wallet makes the fusion. Your heroes change when the server announces it.");
    player.Wait(0.3);
    EXPECT_FALSE(IsWaitPanelUp());
    EXPECT_FALSE(IsOpen(UIId::ConfirmFusionPopup));
    // The client's part ends with the message: the star and the holdings stay as they were until
    // the server announces the result.
    EXPECT_EQ(Roster().GetHeroInfo(main).star, mainBefore.star);
    EXPECT_EQ(Holds(), before) << "the client starts no fusion of its own";
    player.Tap("OK");
    player.Wait(0.3);

    // Plays the server's part with the same two ids. The result window opens from this
    // announcement, without a tap by the player.
    Command(QString("fuse %1 %2").arg(main).arg(support));
    player.WaitFor("A star higher!");
    player.Wait(0.5);
    player.Photograph("FusionResultWindow");
    EXPECT_EQ(Roster().GetHeroInfo(main).star, mainBefore.star + 1);
    EXPECT_FALSE(Roster().ContainHero(support));
    Holdings fused = before;
    --fused.heroes;
    // The price is taken from the account and not worked out here, so this compares the holdings
    // with what the sandbox charged. The hero count is the part that is predicted: one fewer, for
    // the support.
    fused.pebran = box.Player("alice").pebran;
    EXPECT_EQ(Holds(), fused) << "the support is spent, and nothing else but the price";
    // For a main hero that had 2 stars, the text must begin with "Stars 2 3". What follows is left
    // open.
    EXPECT_TRUE(
        player.Reads("new star").startsWith(QString("Stars %1 %2").arg(mainBefore.star).arg(mainBefore.star + 1)))
        << qPrintable(player.Reads("new star"));
    EXPECT_EQ(player.Reads("Pebran"), FormatNumber(box.Player("alice").pebran, u"N0"));
    player.Tap("back");
    player.Wait(0.5);
    EXPECT_TRUE(IsOpen(UIId::FusionWindow));
}

TEST_F(HeroesTour, AFusionThePlayerCannotPayCannotBeStarted) {
    box.Player("alice").pebran = 0;
    SignIn();
    Walks::PickFirstPair(player, "Fusion");
    // Both places must be filled, or the fuse button would be barred for want of a hero and the
    // test would say nothing about the price.
    ASSERT_FALSE(Bus::DataOr<HeroIds>("FusionHeroes").contains(0));
    EXPECT_NE(player.Reads("Pebran price"), "0");
    EXPECT_TRUE(player.Sees("Not enough tokens"));
    EXPECT_FALSE(player.CanTap("fuse"));
}

TEST_F(HeroesTour, ABreedingGoesFromThePickToTheNewHero) {
    SignIn();
    player.Tap("Breeding");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("Parents need level 8 and a breeding left."));
    player.Tap("breeding rules");
    player.WaitFor("Both need level 8 or more.");
    player.Photograph("BreedingInfoPopup");
    player.Tap("close");
    player.Wait(0.3);

    player.Tap("Cell 0");
    player.Wait(0.3);
    player.Tap("Cell 0");
    player.Wait(0.3);
    const HeroIds parents = Bus::DataOr<HeroIds>("BreedingHeroes");
    ASSERT_EQ(parents.size(), 2);
    ASSERT_FALSE(parents.contains(0));
    // The count of breedings left, the roster's size and the Kavo balance are taken before the
    // breeding, as each is later compared with its changed value.
    const int firstLeft = Roster().GetHeroInfo(parents[0]).breeding;
    const qsizetype heroes = Roster().HeroResponses().size();
    const qint64 kavoBefore = box.Player("alice").wallet.kavo;
    EXPECT_EQ(player.Reads("Kavo"), FormatNumber(kavoBefore, u"N0"));
    player.Photograph("BreedingWindow");
    player.Photograph("BreedingEnvironment");

    const Holdings before = Holds();
    player.Tap("breed");
    player.WaitFor("Breed these heroes?");
    player.Photograph("ConfirmBreedingPopup");
    player.Tap("confirm breeding");
    player.WaitFor("Your wallet makes the breeding. The new hero arrives when the server announces it.");
    // Confirming adds no hero on the client. The child comes only with the server's announcement,
    // which the breed command below brings about.
    EXPECT_EQ(Roster().HeroResponses().size(), heroes);
    EXPECT_EQ(Holds(), before) << "the client starts no breeding of its own";
    player.Tap("OK");
    player.Wait(0.3);

    Command(QString("breed %1 %2").arg(parents[0]).arg(parents[1]));
    player.WaitFor("A new hero!");
    player.Wait(0.5);
    player.Photograph("ReceiveHeroPopup");
    EXPECT_LT(box.Player("alice").wallet.kavo, kavoBefore);
    EXPECT_EQ(player.Reads("Kavo"), FormatNumber(box.Player("alice").wallet.kavo, u"N0"))
        << "what the hall shows after it";
    EXPECT_EQ(Roster().HeroResponses().size(), heroes + 1);
    // The expected holdings are those from before with one hero more and the Pebran that the
    // account now has. The fall in Kavo is checked on its own above.
    Holdings bred = before;
    ++bred.heroes;
    bred.pebran = box.Player("alice").pebran;
    EXPECT_EQ(Holds(), bred) << "the child is added, and nothing else changes but the price";
    EXPECT_EQ(Roster().GetHeroInfo(parents[0]).breeding, firstLeft - 1);
    // Welcoming the hero closes the popup but does not lose it: the button left behind must open
    // it again.
    player.Tap("welcome");
    player.Wait(0.3);
    EXPECT_TRUE(player.CanTap("see the new hero"));
    player.Tap("see the new hero");
    player.WaitFor("A new hero!");
}

TEST_F(HeroesTour, AnAvatarIsChosenAndSurvivesARestart) {
    SignIn();
    const qint64 first = Roster().GetHeroAvatarId();
    EXPECT_EQ(Preferences::GetString("avatarID"), QString::number(first));
    EXPECT_EQ(AvatarData::Channel(), "SelectKAVOSystem.UI.Screens.Popups.Setting.Avatar.AvatarData");
    player.Tap("profile");
    player.Tap("Change avatar");
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap("use as avatar"));

    // A choice that is not confirmed is dropped when the popup closes.
    player.Tap("Avatar 2");
    player.Wait(0.3);
    EXPECT_TRUE(player.CanTap("use as avatar"));
    // "Avatar 2" is the hero at index 2 of the roster. The choice goes into selectAvatarID at
    // once, while selfAvatarID and the stored preference wait for the confirmation.
    EXPECT_EQ(AvatarData::Current()->selectAvatarID, Roster().Ids()[2]);
    player.Tap("close");
    player.Wait(0.5);
    EXPECT_EQ(AvatarData::Current()->selectAvatarID, first);
    EXPECT_EQ(Preferences::GetString("avatarID"), QString::number(first));
    player.Tap("Change avatar");
    player.Wait(0.5);

    const qint64 chosen = Roster().Ids()[3];
    player.Tap("Avatar 3");
    player.Wait(0.3);
    player.Photograph("AvatarSettingPopup");
    // The new choice must not yet be the player's avatar. Were both ids set by the tap, closing
    // the popup would have nothing to go back to.
    EXPECT_EQ(AvatarData::Current()->selfAvatarID, first);
    player.Tap("use as avatar");
    player.Wait(0.3);
    // The button is barred again because the choice is now the avatar in use, the same state as
    // when the popup first opened.
    EXPECT_FALSE(player.CanTap("use as avatar"));
    EXPECT_EQ(Preferences::GetString("avatarID"), QString::number(chosen));

    Restart();
    SignIn();
    // Checked after a new sign-in, so the choice must come from something that outlasts the
    // client's run and not from its memory.
    EXPECT_EQ(AvatarData::Current()->selfAvatarID, chosen);
    EXPECT_EQ(Preferences::GetString("avatarID"), QString::number(chosen));
    player.Photograph("MainHallWindow-avatar");
}

TEST_F(HeroesTour, AnAccountWithNoHeroesSeesEmptyScreens) {
    sandbox::Account& alice = box.Player("alice");
    // The teams are cleared along with the heroes, as their ids would otherwise name heroes that
    // the account no longer has.
    alice.heroes.clear();
    alice.pveTeam.clear();
    alice.pvpTeam.clear();
    SignIn();
    player.Tap("Heroes");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("No hero fits here."));
    EXPECT_EQ(player.Reads("hero name"), "No hero");
    player.Photograph("HeroInfoWindow-empty");
    player.Tap("Team");
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap("Clear team"));
    // With nobody to add up, the power must read as 0, and there is no team for the clear button
    // to act on.
    EXPECT_EQ(player.Reads("team power"), "Team power 0");
    player.Photograph("SelectTeamWindow-empty");
    player.Tap("back");
    player.Wait(0.5);
    player.Tap("profile");
    player.Tap("Change avatar");
    player.WaitFor("You have no hero yet.");
    player.Photograph("AvatarSettingPopup-empty");
}

} // namespace

} // namespace kavo
