/*
 * Plays the tree farm and the tree sale by tapping through the real screens, with the sandbox
 * standing in for the server and the wallet. A test sets up the account or the sale's stage, signs
 * in, walks to a screen and waits for its words before reading it. What the screen shows is then
 * often compared with the sandbox's account, which is held by reference and so follows what the
 * server does. Changes made to the sandbox halfway through a test act on the running game, so
 * their place between the taps matters.
 */
#include "engine/text/Format.h"
#include "support/TourTest.h"
#include "support/Walks.h"

namespace kavo {

namespace {

using TreesTour = TourTest;

TEST_F(TreesTour, AFarmerSeesTheFirstTimePanelThenTheirTrees) {
    // Emptied before the sign-in, so that the farm has no tree to show from the start.
    box.Player("alice").trees.clear();
    SignIn();
    player.Tap("Tree Farm");
    player.WaitFor("Plant to earn");
    player.Photograph("TreeFarmWindow-first");
}

TEST_F(TreesTour, TheFarmShowsEachTree) {
    SignIn();
    player.Tap("Tree Farm");
    player.WaitFor("Tree #101");
    EXPECT_TRUE(player.Sees("A hero tends this tree."));
    player.Photograph("TreeFarmWindow");
    player.Tap("tree #103");
    player.WaitFor("Tree #103");
    EXPECT_FALSE(player.Sees("A hero tends this tree."));
    EXPECT_FALSE(player.Sees("Withered: restore it under Care."));
    player.Tap("tree #104");
    player.WaitFor("Tree #104");
    player.WaitFor("Withered: restore it under Care.");
    player.Photograph("TreeFarmWindow-withered");
    player.Tap("Care");
    player.Photograph("TreeFarmWindow-dead");
    player.Tap("More");
    player.Tap("Tree details");
    player.WaitFor("How trees work");
    player.Photograph("TreeNftInfoPopup");
}

TEST_F(TreesTour, TheFarmReopensOnTheStatsWithTheirTabLit) {
    SignIn();
    // A tab counts as lit when its item's "open" property is true, so this tests the state of the
    // control and not its looks.
    const auto lit = [this](const QString& tab) { return Find(tab).property("open").toBool(); };
    player.Tap("Tree Farm");
    player.WaitFor("Tree #101");
    EXPECT_TRUE(lit("Stats"));
    player.Tap("Care");
    player.WaitFor("Water & fertilise");
    EXPECT_TRUE(lit("Care"));
    EXPECT_FALSE(lit("Stats"));
    EXPECT_FALSE(player.Sees("Silver fruits"));

    // The farm is left on Care on purpose: reopening must go back to Stats, in the lit tab and in
    // the page shown beneath it.
    player.Tap("back");
    player.Wait(0.5);
    player.Tap("Tree Farm");
    player.WaitFor("Tree #101");
    EXPECT_TRUE(lit("Stats"));
    EXPECT_FALSE(lit("Care"));
    EXPECT_TRUE(player.Sees("Silver fruits"));
    EXPECT_FALSE(player.Sees("Water & fertilise"));
}

TEST_F(TreesTour, CareIsPaidInEitherCurrencyAndACancelledOneCostsNothing) {
    sandbox::Account& alice = box.Player("alice");
    SignIn();
    player.Tap("Tree Farm");
    player.WaitFor("Tree #101");
    player.Tap("Care");
    player.Tap("Water & fertilise");
    player.WaitFor("Care for the tree");
    EXPECT_EQ(player.Reads("Water most"), "3");
    EXPECT_EQ(player.Reads("Fertiliser most"), "3");
    EXPECT_FALSE(player.CanTap("pay in VeKo"));
    player.Slide("Water", 1);
    // The slider takes a share of its length: 0.34 of a most of 3 is 1.02, and the count reads 1.
    player.Slide("Fertiliser", 0.34);
    EXPECT_EQ(player.Reads("Water count"), "3");
    EXPECT_EQ(player.Reads("Fertiliser count"), "1");
    EXPECT_EQ(player.Reads("pay in VeKo"), "VeKo 220");
    player.Photograph("TreeCarePopup");

    // Taken before paying. The expected holdings are this copy with only the price taken off, so a
    // change in another compared holding fails the test as well.
    const Holdings before = Holds();
    player.Tap("pay in VeKo");
    player.WaitFor("Pay 220 VeKo for this care?");
    player.Photograph("TreeCareConfirmPopup");
    player.Tap("Pay");
    player.WaitFor("Fruit is growing!");
    EXPECT_EQ(player.Reads("silver grown"), "+5");
    player.Photograph("TreeCareResultPopup");
    player.Tap("Great");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("VeKo"), FormatNumber(alice.veko, u"N0"));
    EXPECT_EQ(alice.trees[0].health, 7);
    Holdings cared = before;
    cared.veko -= 220;
    EXPECT_EQ(Holds(), cared);

    // Copied by value, because alice is a reference and her balance would move along with a wrong
    // charge.
    const int pebran = alice.pebran;
    player.Tap("Water & fertilise");
    // The first care gave all 3 waters that the tree could take, so only the fertiliser is left to
    // slide.
    player.WaitFor("Fully watered");
    player.Slide("Fertiliser", 1);
    player.Tap("pay in Pebran");
    player.WaitFor("Pay 500 Pebran for this care?");
    player.Tap("Cancel");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("Pebran"), FormatNumber(pebran, u"N0"));
    EXPECT_EQ(Holds(), cared) << "a cancelled care costs nothing";

    // Cancelling closed the confirmation alone. The care popup still holds the chosen amount, so
    // paying again needs no new slide. The expected holdings build up over both cares: 220 VeKo,
    // then 500 Pebran.
    player.Tap("pay in Pebran");
    player.Tap("Pay");
    player.WaitFor("Fruit is growing!");
    player.Tap("Great");
    player.Wait(0.3);
    cared.pebran -= 500;
    EXPECT_EQ(Holds(), cared);
    EXPECT_EQ(player.Reads("Pebran"), FormatNumber(alice.pebran, u"N0"));

    // The mosts belong to the tree and not to the popup: 6 and 5 here, against 3 and 3 for the
    // first tree.
    player.ScrollTo("trees", "tree #105");
    player.Tap("tree #105");
    player.WaitFor("Tree #105");
    player.Tap("Water & fertilise");
    player.WaitFor("Care for the tree");
    EXPECT_EQ(player.Reads("Water most"), "6");
    EXPECT_EQ(player.Reads("Fertiliser most"), "5");
    player.Photograph("TreeCarePopup-another");
}

TEST_F(TreesTour, ADeadTreeIsRestoredOnceThePlayerCanPay) {
    sandbox::Account& alice = box.Player("alice");
    // The price is 5,000, so alice starts with 4,000 and the deposit of 1000 below brings her to
    // exactly enough.
    alice.pebran = sandbox::rules::TreeRestorePebran - 1000;
    SignIn();
    player.Tap("Tree Farm");
    player.ScrollTo("trees", "tree #104");
    player.Tap("tree #104");
    player.Tap("Care");
    EXPECT_FALSE(player.Sees("Water & fertilise"));
    player.Tap("Restore");
    player.WaitFor("A withered tree");
    EXPECT_EQ(player.Reads("restore price"), "Price 5,000");
    player.Photograph("TreeRestorePopup");
    player.Tap("Restore");
    player.WaitFor("Pay 5,000 Pebran to restore this tree?");
    EXPECT_TRUE(player.Sees("You do not have enough Pebran."));
    EXPECT_FALSE(player.CanTap("Restore"));
    player.Photograph("TreeRestoreConfirmPopup-short");

    // The deposit arrives while the confirmation is open, and the shortage note must go without
    // the popup being opened again.
    Command("deposit 1000");
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("You do not have enough Pebran."));
    // Queued before the tap, since it applies to the next such command. A refused restoration must
    // leave the tree at health 0 and the 5,000 Pebran unspent.
    box.RefuseNext("RESTORE_DYING_TREE", "The roots are frozen");
    player.Tap("Restore");
    player.WaitFor("The roots are frozen");
    EXPECT_EQ(alice.trees[3].health, 0);
    EXPECT_EQ(player.Reads("Pebran"), "5,000");

    // Three buttons share this label: the one under Care, the one in the popup and the one in the
    // confirmation. The refusal led back to the farm, so the whole way is walked again.
    player.Tap("Restore");
    player.Tap("Restore");
    player.Photograph("TreeRestoreConfirmPopup");
    player.Tap("Restore");
    player.WaitFor("Water & fertilise");
    EXPECT_EQ(alice.trees[3].health, 1);
    EXPECT_EQ(player.Reads("Pebran"), "0");
    EXPECT_EQ(alice.pebran, 0);
    player.Tap("Stats");
    EXPECT_TRUE(player.Sees("1/7"));
}

TEST_F(TreesTour, ATreeIsDeactivated) {
    SignIn();
    player.Tap("Tree Farm");
    player.WaitFor("Tree #101");
    player.Tap("Care");
    player.Tap("Deactivate");
    player.WaitFor("Take the hero off tree #101?");
    player.Photograph("TreeDeactivatePopup");
    // The same label as the button under Care, but this one is the popup's and sends the command.
    player.Tap("Deactivate");
    player.WaitFor("Plant a hero");
    EXPECT_EQ(player.Reads("status"), "Inactive");
    EXPECT_FALSE(player.Sees("Water & fertilise"));
    EXPECT_TRUE(box.Player("alice").trees[0].heroIds.isEmpty());
    player.Photograph("TreeFarmWindow-inactive");
}

TEST_F(TreesTour, TheSaleLeadsEachStageToItsScreen) {
    sandbox::Account& alice = box.Player("alice");
    Command("sale soon");
    SignIn();
    player.Tap("Tree Farm");
    // The sign under the stall is tapped as the stall is.
    player.Wait(0.5);
    // The sign is found by its object name and tapped at its centre, mapped into the scene's
    // coordinates. The assertion must stay ahead of the tap, which dereferences the pointer.
    const QQuickItem* sign = Scene::Root()->findChild<QQuickItem*>("fair sign");
    ASSERT_TRUE(sign);
    player.TapAt(sign->mapToItem(Scene::Root(), QPointF(sign->width() / 2, sign->height() / 2)));
    player.WaitFor("Sale from");
    player.Wait(1.5);
    // Only the hours and minutes are compared, since the seconds run on: 00:59:57 and 00:59:55
    // both pass.
    EXPECT_TRUE(player.Reads("sale countdown").startsWith("00:59:")) << player.Reads("sale countdown").toStdString();
    EXPECT_FALSE(player.CanTap("Enter the sale"));
    player.Photograph("TreeFunFair");
    player.Tap("close");

    Command("sale whitelist");
    alice.isWhitelisted = false;
    player.Tap("Tree fair");
    player.Wait(1.5);
    player.Tap("Enter the sale");
    player.WaitFor("Not on the list");
    player.Photograph("WhitelistedPopup");
    player.Tap("OK");

    // The stage changes while the fair is still open, so the tap has to meet the new stage and not
    // the one the fair was opened with.
    Command("sale over");
    player.Tap("Enter the sale");
    player.WaitFor("The sale is over");
    player.Photograph("TimeOutPopup");
    player.Tap("OK");

    // The number is how many trees are left: 0 leads to the sold-out popup, and 2 lets the player
    // in but not buy 3.
    Command("sale public 0");
    player.Tap("Enter the sale");
    player.WaitFor("Buy trees");
    player.Tap("Buy");
    player.WaitFor("Sold out");
    player.Photograph("SoldOutPopup");
    player.Tap("OK");
    player.Tap("close");

    Command("sale public 2");
    player.Tap("Enter the sale");
    player.Wait(0.5);
    // The quantity starts at 1, and two of nine steps along the slider make it 3. The divisor is
    // 9.0 because 2 / 9 in integers would be 0.
    player.Slide("quantity", 2 / 9.0);
    EXPECT_EQ(player.Reads("quantity count"), "3");
    player.Tap("Buy");
    player.WaitFor("Only 2 trees are left in this sale.");
    player.Photograph("InsufficientTreePopup");
}

// What the sale's two questions to the web can meet: a server that answers with an error, and a body that is no sale.
TEST_F(TreesTour, ASaleThatCannotBeReadOrCountedIsToldAndTheNextTapTriesAgain) {
    const QString saleInfo = "/data/open-tree-info";
    const QString treesLeft = "/tree/get-remaining-tree";
    const QString unread = "The sale could not be read. Please try again later.";
    const QString uncounted = "The trees left could not be counted. Please try again later.";
    // Counts all requests for the trees left so far, the refused one included, so the test
    // compares the count before and after a tap.
    const auto counts = [&] {
        return std::ranges::count_if(box.Requests(),
                                     [&](const auto& request) { return request.url.path() == treesLeft; });
    };
    Command("sale public 5");
    SignIn();
    player.Tap("Tree Farm");
    player.Tap("Tree fair");
    player.Wait(1.5);

    // The count, never learnt, is asked for again by the tap on Buy, which then goes on.
    box.RefuseNext(treesLeft, "The counter is resting");
    player.Tap("Enter the sale");
    player.WaitFor("Buy trees");
    player.WaitFor(uncounted);
    player.Photograph("BuyNftTreePopup-uncounted");
    // The pause also lets the first message go. The check after Buy that it is not seen would
    // otherwise find the old one.
    player.Wait(3.5);
    EXPECT_TRUE(player.CanTap("Buy")) << "the player is not left before a shut Buy";
    const qsizetype asked = counts();
    player.Tap("Buy");
    player.WaitFor("Buy one tree?");
    EXPECT_EQ(counts(), asked + 1);
    EXPECT_FALSE(player.Sees(uncounted));
    player.Tap("Cancel");
    player.Wait(0.5);
    player.Tap("close");
    player.Wait(0.5);

    // A refusal and an unreadable body must end alike: the player is told, the buying popup stays
    // shut and the entry can be tapped again.
    for (const bool isRefused : {true, false}) {
        SCOPED_TRACE(isRefused ? "refused" : "unreadable");
        if (isRefused) {
            box.RefuseNext(saleInfo, "The sale is resting");
        } else {
            box.AnswerNext(saleInfo, "<html>Gateway</html>");
        }
        player.Tap("Enter the sale");
        player.WaitFor(unread);
        player.Photograph(QString("TreeFunFair-") + (isRefused ? "refused" : "unread"));
        EXPECT_FALSE(IsOpen(UIId::BuyNftTreePopup));
        EXPECT_TRUE(player.CanTap("Enter the sale")) << "the next tap asks again";
        // Lets the message go before the next round, whose WaitFor would otherwise be met at once
        // by the old one.
        player.Wait(4);
    }
    player.Tap("Enter the sale");
    player.WaitFor("Buy trees");
}

TEST_F(TreesTour, ThreeBoughtTreesAreRevealedOneByOne) {
    sandbox::Account& alice = box.Player("alice");
    // Enough for one tree at 100 BUSD but not for three at 300. With no allowance, both currencies
    // have to be approved before a purchase.
    alice.wallet.busd = 250;
    alice.wallet.allowance = 0;
    Command("sale whitelist");
    SignIn();
    Walks::IntoTreeSale(player);
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("BUSD"), "250");
    EXPECT_EQ(player.Reads("BUSD price"), "100");
    player.Slide("quantity", 2 / 9.0);
    EXPECT_EQ(player.Reads("Solix price"), "75");
    EXPECT_EQ(player.Reads("BUSD price"), "300");
    EXPECT_TRUE(player.Sees("You need more Solix or BUSD for this many trees."));
    EXPECT_FALSE(player.CanTap("Buy"));
    player.Photograph("BuyNftTreePopup-short");
    // The wallet is filled behind the client's back. Closing and reopening the popup shows the new
    // balance, and puts the quantity back to 1.
    alice.wallet.busd = 1500;
    player.Tap("close");
    player.Tap("Enter the sale");
    player.WaitFor("Buy trees");
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("BUSD"), "1,500");
    EXPECT_EQ(player.Reads("quantity count"), "1");
    EXPECT_EQ(player.Reads("BUSD price"), "100");
    // The page and its popup both say Approve, so each currency takes two taps: Solix first, then
    // BUSD. Once both are approved, the word is gone from the screen.
    player.Tap("Approve");
    player.WaitFor("Approve Solix");
    player.Photograph("ApproveSolixPopup");
    player.Tap("Approve");
    player.Wait(0.5);
    player.Tap("Approve");
    player.WaitFor("Approve BUSD");
    player.Photograph("ApproveBUsdPopup");
    player.Tap("Approve");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Approve"));
    player.Slide("quantity", 2 / 9.0);
    player.Photograph("BuyNftTreePopup");
    player.Tap("Buy");
    player.WaitFor("Buy 3 trees?");
    player.Photograph("BuyNftTreesConfirmPopup");
    // A plain count, kept to show that confirming adds no tree by itself. The trees come only with
    // the command further down.
    const qsizetype trees = alice.trees.size();
    player.Tap("Buy");
    // The purchase goes on in the wallet, and the player is told so; the farm holds no tree yet.
    player.WaitFor("Your wallet makes the purchase. Your trees arrive when the server announces it.");
    player.Wait(0.3);
    EXPECT_TRUE(IsOpen(UIId::InfoPopup));
    EXPECT_FALSE(IsOpen(UIId::BuyNftTreesConfirmPopup));
    EXPECT_FALSE(IsOpen(UIId::BuyNftTreePopup));
    EXPECT_EQ(alice.trees.size(), trees);
    player.Photograph("InfoPopup-wallet");
    player.Tap("OK");
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::BuyNftTreeResultPopup));

    // The server now announces the three trees. They are revealed from the highest number down,
    // #108 to #106, and the note counts those still unseen: 2, 1, then none. The farm then holds
    // 8.
    Command("trees 3");
    player.WaitFor("New trees!");
    EXPECT_EQ(player.Reads("new tree"), "Tree #108");
    EXPECT_EQ(player.Reads("new tree element"), "Earth tree");
    EXPECT_EQ(player.Reads("reveal note"), "2 more to see");
    player.Photograph("BuyNftTreeResultPopup");
    player.Tap("Next");
    EXPECT_EQ(player.Reads("new tree"), "Tree #107");
    EXPECT_EQ(player.Reads("reveal note"), "1 more to see");
    player.Tap("Next");
    EXPECT_EQ(player.Reads("new tree"), "Tree #106");
    EXPECT_EQ(player.Reads("reveal note"), "That is all of them!");
    player.Tap("To the farm");
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("tree count"), "8 trees");
    EXPECT_TRUE(player.Sees("Silver fruits"));
    EXPECT_FALSE(player.Sees("Water & fertilise"));
    player.Photograph("TreeFarmWindow-bought");
}

TEST_F(TreesTour, AHeroIsPlantedOnceThePlayerHasTheLandFragments) {
    sandbox::Account& alice = box.Player("alice");
    // A reference into the account: writing to it changes what the server holds, and reading it at
    // the end shows what planting took.
    int& fragments = alice.inventory.fragments[sandbox::rules::LandFragment];
    // One short of the 10 needed, so the confirmation reads 9/10 and its Plant button is shut.
    fragments = sandbox::rules::FragmentsToPlant - 1;
    SignIn();
    player.Tap("Tree Farm");
    player.Tap("tree #103");
    player.WaitFor("Tree #103");
    player.Tap("Care");
    player.Tap("Plant a hero");
    player.WaitFor("Chosen");
    player.Tap("plantable hero", 1);
    player.Photograph("TreeActivePopup");
    player.Tap("Plant");
    player.WaitFor("Plant this hero on the tree? It takes land fragments.");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("land fragments"), "Land fragments 9/10");
    EXPECT_FALSE(player.CanTap("Plant"));
    player.Photograph("TreeActiveConfirmPopup-short");
    player.Tap("Cancel");

    // Raised with the hero popup still open. The confirmation, opened afresh, must read the new
    // count.
    fragments = 36;
    player.Tap("Plant");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("land fragments"), "Land fragments 36/10");
    player.Photograph("TreeActiveConfirmPopup");
    player.Tap("Plant");
    player.WaitFor("Water & fertilise");
    EXPECT_FALSE(IsOpen(UIId::TreeActivePopup));
    EXPECT_EQ(player.Reads("status"), "Active");
    EXPECT_EQ(alice.trees[2].heroIds.size(), 1);
    // Planting takes the 10 fragments and no more: 36 leaves 26.
    EXPECT_EQ(fragments, 36 - sandbox::rules::FragmentsToPlant);
    player.Photograph("TreeFarmWindow-planted");
}

} // namespace

} // namespace kavo
