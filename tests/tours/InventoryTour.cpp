/*
 * Walks a simulated player through the bag and compares the screen with the accounts that the
 * sandbox server holds. Accounts are changed through `box` before a sign-in or before a confirm,
 * so that the next load carries the change to the screen. The steps that confirm a panel go
 * through one helper, which ties the text on screen to a fresh LOAD_INVENTORY request. Holdings
 * are also compared on the server's side, so a panel that claims a result the server does not hold
 * is caught.
 */
#include "support/TourTest.h"

namespace kavo {

namespace {

class InventoryTour : public TourTest {
protected:
    // A running total that includes the loads made before a panel was opened, so callers compare
    // two readings and do not expect a fixed number.
    qsizetype InventoryLoads() const { return box.Received("LOAD_INVENTORY").size(); }

    /// Confirms the open panel and checks that the inventory is asked for again, with the result on screen.
    void Confirm(const QString& button, const QString& result) {
        // Read before the tap, because the tap may send the request at once and a later reading
        // could already include it.
        const qsizetype loads = InventoryLoads();
        player.Tap(button);
        player.WaitFor(result);
        // Exactly one more, so a panel that loads twice fails just like one that does not load. A
        // refused request counts too, which the Pack step below relies on.
        EXPECT_EQ(InventoryLoads(), loads + 1);
    }
};

TEST_F(InventoryTour, EveryTabShowsWhatThePlayerOwnsAndPicksTheFirstOfIt) {
    SignIn();
    player.Tap("bag");
    player.Wait(0.5);
    player.Photograph("FragmentInventoryPopup");
    player.Photograph("InventoryNavigator");
    // Nothing in the list has been tapped yet, so this is the tab's own first pick.
    EXPECT_EQ(player.Reads("picked name"), "Exp Card Fragment");
    // Held comes first and needed second: 120 fragments against the 100 that one box takes.
    EXPECT_EQ(player.Reads("combine"), "For a box 120/100");

    player.Tap("Land Fragment");
    player.Photograph("FragmentInventoryPopup-land");
    EXPECT_EQ(player.Reads("picked name"), "Land Fragment");
    EXPECT_EQ(player.Reads("picked count"), "x36");
    // A pack takes 10 land fragments, so the 36 held are enough.
    EXPECT_TRUE(player.CanTap("pack"));

    player.Tap("Boxes");
    player.Photograph("BoxInventoryPopup");
    EXPECT_TRUE(player.Sees("Exp Card Fragment Box"));
    EXPECT_FALSE(player.Sees("Packs"));
    player.Tap("Land Fragment Pack");
    EXPECT_EQ(player.Reads("pack price"), "To unpack 500 2");
    EXPECT_EQ(player.Reads("packs held"), "Packs x10");
    EXPECT_TRUE(player.CanTap("unpack"));
    player.Photograph("BoxInventoryPopup-pack");

    player.Tap("Items");
    player.Photograph("ItemInventoryPopup");
    EXPECT_TRUE(player.Sees("7/25"));
    player.Tap("Training House");
    player.Photograph("ItemInventoryPopup-house");
    EXPECT_EQ(player.Reads("rooms"), "1 2 3");
    player.Tap("Fusion Stone", 1);
    EXPECT_TRUE(player.Sees("60/200"));

    player.Tap("Leaves");
    player.Photograph("MaterialInventoryPopup");
    EXPECT_EQ(player.Reads("picked name"), "Green Leaf");
    player.Tap("Red Leaf");
    EXPECT_EQ(player.Reads("picked name"), "Red Leaf");
    player.Tap("close");
    player.Wait(0.3);
    EXPECT_FALSE(IsOpen(UIId::InventoryNavigator));
}

TEST_F(InventoryTour, EmptyTabsSayWhereThingsComeFrom) {
    sandbox::Account& bob = box.Player("bob");
    // Must come before the sign-in, so that the first load already brings an empty bag.
    bob.inventory = {};
    SignIn("bob");
    player.Tap("bag");
    player.WaitFor("No fragments yet. Battles and chests give them.");
    player.Photograph("FragmentInventoryPopup-empty");
    EXPECT_TRUE(player.Sees("No fragment picked."));
    EXPECT_FALSE(player.CanTap("assemble"));
    player.Tap("Boxes");
    player.WaitFor("No boxes or packs yet. Assemble fragments into boxes.");
    player.Photograph("BoxInventoryPopup-empty");
    player.Tap("Items");
    player.WaitFor("No items yet. Open boxes to find exp cards, fusion stones and training houses.");
    player.Photograph("ItemInventoryPopup-empty");
    player.Tap("Leaves");
    player.WaitFor("No leaves yet. PvP battles give them.");
    player.Photograph("MaterialInventoryPopup-empty");
}

TEST_F(InventoryTour, FragmentsAreAssembledAndPackedWhenThePlayerCanAffordIt) {
    SignIn();
    // The server's state before any panel is confirmed; later checks compare against it or against
    // a copy with one value changed.
    const Holdings before = Holds();
    player.Tap("bag");
    player.Wait(0.5);
    player.Tap("assemble");
    player.WaitFor("Join 100 of your 120 fragments into a box?");
    player.Photograph("FragmentInventoryPopup-assemble");
    EXPECT_TRUE(player.Reads("assemble panel").contains("Pebran 3,000 Kavo 10"));
    // The back key puts the question away and leaves the bag open beneath it.
    player.PressBack();
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("Join 100 of your 120 fragments into a box?"));
    player.Tap("assemble");
    player.WaitFor("Join 100 of your 120 fragments into a box?");
    // No command makes the box, and the server has made none: the panel says so, and claims no box.
    Confirm("Assemble", "Nothing has changed yet");
    EXPECT_EQ(player.Reads("assembled counts"), "Fragments: x120, as before\nBoxes: x1, as before");
    EXPECT_FALSE(player.Sees("Box made!"));
    EXPECT_EQ(Holds(), before);
    player.Photograph("FragmentInventoryPopup-assembled");
    player.Tap("OK");
    EXPECT_EQ(player.Reads("picked count"), "x120");

    // Once the server holds a box made from them, the reloaded bag shows it, and so does the panel.
    box.Player("alice").inventory.fragments[1] = 20;
    // With the 20 fragments set above, this is what one assembly would leave: 120 less 100 is 20,
    // and one box becomes two. The screen keeps showing x120 until the next load.
    box.Player("alice").inventory.boxes.append(QJsonObject{{"id", 9001}, {"type", 1}});
    player.Tap("assemble");
    Confirm("Assemble", "Your bag has changed");
    EXPECT_EQ(player.Reads("assembled counts"), "Fragments: x120 \u2192 x20\nBoxes: x1 \u2192 x2");
    player.Tap("OK");
    EXPECT_EQ(player.Reads("picked count"), "x20");

    player.Tap("NFT Card Fragment");
    EXPECT_FALSE(player.CanTap("assemble"));
    EXPECT_TRUE(player.Sees("Not enough to assemble."));
    EXPECT_FALSE(player.CanTap("pack"));

    player.Tap("Land Fragment");
    player.Tap("pack");
    player.WaitFor("Packs of 10 land fragments: 1");
    // The slider counts from 1, and each ninth of its length adds a pack: 3/9 gives 4 packs, which
    // need 40 of the 36 fragments held, while 2/9 gives 3 packs, which need 30.
    player.Slide("packs", 3.0 / 9);
    player.WaitFor("Packs of 10 land fragments: 4");
    EXPECT_TRUE(player.Sees("Not enough for that many packs."));
    EXPECT_FALSE(player.CanTap("Pack"));
    player.Photograph("FragmentInventoryPopup-pack");
    player.Slide("packs", 2.0 / 9);
    player.WaitFor("Packs of 10 land fragments: 3");
    EXPECT_FALSE(player.Sees("Not enough for that many packs."));
    EXPECT_TRUE(player.Sees("The count only checks what you can pay: the server decides how many it packs."));
    // Set only once the panel is open, so that the refusal falls on the reload that confirming
    // triggers and not on an earlier load.
    box.RefuseNext("LOAD_INVENTORY", "Inventory is busy");
    Confirm("Pack", "Your bag could not be loaded");
    EXPECT_FALSE(player.Sees("Packed!"));
    EXPECT_TRUE(player.Reads("packed").contains("Land fragments in each pack: 10"));
    // The snapshot with the test's own write to the fragments repeated, so that a change made by
    // packing would show up as a difference.
    Holdings made = before;
    made.fragments[1] = 20;
    EXPECT_EQ(Holds(), made) << "packing sends nothing: the server holds what the tour gave it";
    player.Photograph("FragmentInventoryPopup-packed");
}

TEST_F(InventoryTour, BoxesAreOpenedAndPacksUndoneWhenThePlayerCanAffordIt) {
    SignIn();
    const Holdings before = Holds();
    player.Tap("bag");
    player.Wait(0.5);
    player.Tap("Boxes");
    player.Tap("open box");
    player.WaitFor("What it holds goes to your bag.");
    player.Photograph("BoxInventoryPopup-unbox");
    Confirm("open it", "Nothing has changed yet");
    EXPECT_FALSE(player.Sees("Box opened!"));
    EXPECT_TRUE(player.Reads("unboxed counts").endsWith(", as before"));
    player.Photograph("BoxInventoryPopup-unboxed");
    player.Tap("OK");

    player.Tap("Land Fragment Pack");
    player.Tap("unpack");
    player.WaitFor("The land fragments of a pack go back to your bag.");
    Confirm("unpack it", "Nothing has changed yet");
    EXPECT_EQ(player.Reads("unpacked counts"), "Packs: x10, as before\nLand fragments: x36, as before");
    EXPECT_FALSE(player.Sees("Unpacked!"));
    // Compared once, after both confirms, so it covers opening the box as well as undoing the
    // pack.
    EXPECT_EQ(Holds(), before);
    player.Photograph("BoxInventoryPopup-unpacked");
}

TEST_F(InventoryTour, APoorPlayerCanNeitherAssembleNorOpenNorPack) {
    sandbox::Account& carol = box.Player("carol");
    // Less than the 3,000 Pebran that assembling costs and less than the 500 in the price of
    // unpacking.
    carol.pebran = 400;
    // Half of the 10 that a pack takes, so packing is ruled out by the fragments alone, whatever
    // the player can pay.
    carol.inventory.fragments[sandbox::rules::LandFragment] = 5;
    SignIn("carol");
    player.Tap("bag");
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap("assemble"));
    EXPECT_TRUE(player.Sees("Not enough to assemble."));
    player.Tap("Land Fragment");
    EXPECT_FALSE(player.CanTap("pack"));
    EXPECT_TRUE(player.Sees("A pack takes 10."));
    player.Photograph("FragmentInventoryPopup-poor");
    player.Tap("Boxes");
    player.Wait(0.3);
    EXPECT_FALSE(player.CanTap("open box"));
    player.Tap("Land Fragment Pack");
    EXPECT_FALSE(player.CanTap("unpack"));
    player.Photograph("BoxInventoryPopup-poor");
}

} // namespace

} // namespace kavo
