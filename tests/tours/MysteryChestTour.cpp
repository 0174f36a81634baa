/*
 * Opens mystery chests through the shop and checks that the rewards shown, the balances on screen
 * and the sandbox's account agree. Tests line up the coming drops beforehand, so each total can be
 * worked out by hand. The usual path runs from the shop through the confirmation to a closed
 * chest, whose content appears only after a tap. Other tests cover refusals, lucky points and the
 * end of the land supply.
 */
#include "engine/text/Format.h"
#include "support/TourTest.h"

namespace kavo {

namespace {

using sandbox::rules::Drop;
using namespace sandbox::rules;

class MysteryChestTour : public TourTest {
protected:
    // The short wait after the text lets the popup settle before a test reads or taps it.
    void OpenShop() {
        player.Tap("Mystery Chest");
        player.WaitFor("Rewards and odds");
        player.Wait(0.3);
    }

    /// Buys chests from the shop and opens them with a tap, up to the lights.
    void OpenChests(const QString& offer) {
        player.Tap(offer);
        player.Tap("open now");
        player.WaitFor("Tap the chest to open it!");
        player.Tap("chest");
        player.WaitFor("You found");
        player.Wait(1);
    }

    QString Balance(const QString& coin) { return player.Reads(coin); }
};

TEST_F(MysteryChestTour, OneChestIsPressedShakenAndOpenedAndAnotherFollows) {
    sandbox::Account& alice = box.Player("alice");
    alice.pebran = 5000;
    alice.veko = 100;
    // The drops are used in order, one for each chest opened in this test: Pebran first, VeKo for
    // the chest that follows.
    box.State().nextChests = {Drop{PebranDrop, 2000, 1}, Drop{VekoDrop, 100, 1}};
    SignIn();
    OpenShop();
    player.Photograph("MysteryChestPopup");
    EXPECT_EQ(player.Reads("land left"), "Land left 7,420/10,000");
    // Ten chests cost 10,000 Pebran and the account holds 5,000, so the larger offer cannot be
    // tapped.
    EXPECT_FALSE(player.CanTap("10 chests"));

    player.Tap("1 chest");
    player.Photograph("ConfirmOpenMysteryChestPopup");
    EXPECT_EQ(player.Reads("chests to open"), "Chests to open: 1");
    player.Tap("open now");
    player.WaitFor("Tap the chest to open it!");
    player.Photograph("OpenMysteryChestPopup-closed", 0.3);
    // The chest has been confirmed by now, but its reward must stay hidden until the player taps
    // it.
    EXPECT_FALSE(player.Sees("You found"));
    player.Tap("chest");
    player.Wait(0.4);
    player.Photograph("OpenMysteryChestPopup-shaking", 0);
    player.WaitFor("2,000");
    player.Photograph("OpenMysteryChestPopup", 3);
    // 5,000 less 1,000 for the chest plus the 2,000 found makes 6,000. The account is a reference
    // into the sandbox, so the lines below read its current values.
    EXPECT_EQ(Balance("Pebran"), "6,000");
    EXPECT_EQ(alice.pebran, 6000);
    EXPECT_EQ(alice.energy, 83);

    player.Tap("open more");
    player.Tap("open now");
    player.WaitFor("Tap the chest to open it!");
    player.Tap("chest");
    player.WaitFor("VeKo");
    player.Wait(1);
    EXPECT_EQ(Balance("VeKo"), "200");
    // The second chest costs another 1,000 and holds only VeKo, which takes Pebran from 6,000 back
    // to 5,000.
    EXPECT_EQ(Balance("Pebran"), "5,000");
    EXPECT_EQ(alice.veko, 200);
    EXPECT_EQ(alice.pebran, 5000);
    player.Tap("done");
    player.Wait(0.3);
    EXPECT_FALSE(IsOpen(UIId::OpenMysteryChestPopup));
    EXPECT_TRUE(IsOpen(UIId::MysteryChestPopup));
}

TEST_F(MysteryChestTour, TenChestsAreOpenedAtOnceAndTheirRewardsGrouped) {
    sandbox::Account& alice = box.Player("alice");
    alice.pebran = 12000;
    alice.veko = 0;
    alice.luckyPoints = 0;
    // Ten drops for ten chests, with kinds repeated to show the grouping: Pebran 500 + 500 + 2,000
    // = 3,000, VeKo 100 + 1,000 = 1,100, three empty chests and 1 + 5 = 6 land fragments.
    box.State().nextChests = {Drop{PebranDrop, 500, 1}, Drop{PebranDrop, 500, 1}, Drop{PebranDrop, 2000, 1},
                              Drop{VekoDrop, 100, 1},   Drop{VekoDrop, 1000, 1},  Drop{MissDrop, 0, 1},
                              Drop{MissDrop, 0, 1},     Drop{MissDrop, 0, 1},     Drop{LandFragment, 1, 1},
                              Drop{LandFragment, 5, 1}};
    SignIn();
    OpenShop();
    OpenChests("10 chests");
    player.Photograph("OpenMysteryChestPopup-ten", 3);
    EXPECT_EQ(player.Reads("rewards"), "3,000 Pebran 1,100 VeKo x3 Empty x6 Land fragments");
    // 12,000 less 10,000 for the chests plus the 3,000 won.
    EXPECT_EQ(Balance("Pebran"), "5,000");
    EXPECT_EQ(Balance("VeKo"), "1,100");
    EXPECT_EQ(alice.pebran, 5000);
    EXPECT_EQ(alice.energy, 74);
    player.Tap("done");
    // The points started at zero and the three empty chests match the three gained. The six
    // fragments come off the land left: 7,420 - 6 = 7,414.
    player.WaitFor("3/100");
    EXPECT_EQ(player.Reads("land left"), "Land left 7,414/10,000");
}

TEST_F(MysteryChestTour, ARefusedOpeningChargesNothingAndShowsNoChest) {
    SignIn();
    OpenShop();
    const Holdings before = Holds();
    // Armed after the snapshot and before the tap, so the holdings compared at the end span the
    // whole refused attempt.
    box.RefuseNext("OPEN_MYSTERY_CHEST", "The chests are empty");
    player.Tap("1 chest");
    player.Tap("open now");
    player.WaitFor("The chests are empty");
    player.Photograph("MysteryChestPopup-refused");
    EXPECT_FALSE(IsOpen(UIId::OpenMysteryChestPopup));
    EXPECT_EQ(Balance("Pebran"), "250,000");
    EXPECT_EQ(Holds(), before);
}

TEST_F(MysteryChestTour, LuckyPointsAreClaimedForALandFragmentThatCostsNoChest) {
    sandbox::Account& alice = box.Player("alice");
    alice.luckyPoints = 40;
    SignIn();
    OpenShop();
    EXPECT_EQ(player.Reads("lucky points"), "40/100");
    EXPECT_FALSE(player.CanTap("claim"));

    // Changed while the shop is open: the new count has to appear without leaving and entering it
    // again.
    alice.luckyPoints = LuckyPointsToClaim + 4;
    player.WaitFor("104/100");
    box.RefuseNext("CLAIM_MYSTERY_CHEST_LUCKY_POINT", "Not enough lucky points");
    player.Tap("claim");
    player.WaitFor("Not enough lucky points");
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::OpenMysteryChestPopup));
    // The refused claim leaves the fragments at 36. The second claim, which is accepted, brings
    // them to 37.
    EXPECT_EQ(alice.inventory.fragments[LandFragment], 36);

    player.Tap("claim");
    player.WaitFor("Tap the chest to open it!");
    player.Tap("chest");
    player.WaitFor("x1");
    player.Wait(1);
    player.Photograph("OpenMysteryChestPopup-claim", 3);
    EXPECT_EQ(player.Reads("rewards"), "x1 Land fragments");
    EXPECT_FALSE(player.Sees("History"));
    EXPECT_EQ(Balance("Pebran"), "250,000");
    EXPECT_EQ(alice.inventory.fragments[LandFragment], 37);
    player.Tap("done");
    // A claim takes 100 points and keeps the surplus: 104 becomes 4, too few for another.
    player.WaitFor("4/100");
    EXPECT_FALSE(player.CanTap("claim"));
}

TEST_F(MysteryChestTour, TheChestThatTakesTheLastLandLeavesNoneToOpenMore) {
    sandbox::Account& alice = box.Player("alice");
    alice.pebran = 5000;
    // One fragment remains and the drop lined up below takes exactly that one.
    box.State().chestLandFragments = 1;
    box.State().nextChests = {Drop{LandFragment, 1, 1}};
    SignIn();
    OpenShop();
    OpenChests("1 chest");
    // Stops the test here if the supply is not used up, since the checks on the buttons would then
    // prove nothing.
    ASSERT_EQ(box.State().chestLandFragments, 0);
    EXPECT_FALSE(player.CanTap("open more")) << "no land is left for another chest";
    player.Tap("done");
    player.Wait(0.3);
    EXPECT_FALSE(player.CanTap("1 chest"));
}

} // namespace

} // namespace kavo
