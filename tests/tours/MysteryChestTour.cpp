#include "engine/text/Format.h"
#include "support/TourTest.h"

namespace kavo {

namespace {

using MysteryChestTour = TourTest;
using sandbox::rules::Drop;

TEST_F(MysteryChestTour, OneChestIsPressedShakenAndOpened) {
    sandbox::Account& alice = box.Player("alice");
    alice.pebran = 5000;
    box.State().nextChests = {Drop{sandbox::rules::PebranDrop, 2000, 1}};
    SignIn();
    player.Tap("Mystery Chest");
    player.Wait(0.5);
    player.Photograph("MysteryChestPopup");
    player.Tap("1 chest");
    player.Photograph("ConfirmOpenMysteryChestPopup");
    player.Tap("open now");
    player.WaitFor("Tap the chest to open it!");
    player.Photograph("OpenMysteryChestPopup-closed", 0.3);
    player.Tap("chest");
    player.Wait(0.5);
    player.Photograph("OpenMysteryChestPopup-shaking", 0);
    player.Wait(3);
    player.Photograph("OpenMysteryChestPopup", 3);
}

} // namespace

} // namespace kavo
