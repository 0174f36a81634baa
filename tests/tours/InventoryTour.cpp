#include "support/TourTest.h"

namespace kavo {

namespace {

using InventoryTour = TourTest;

TEST_F(InventoryTour, EveryTabShowsWhatThePlayerOwns) {
    SignIn();
    player.Tap("bag");
    player.Wait(0.5);
    player.Photograph("FragmentInventoryPopup");
    player.Photograph("InventoryNavigator");
    player.Tap("Boxes");
    player.Photograph("BoxInventoryPopup");
    player.Tap("Items");
    player.Photograph("ItemInventoryPopup");
    player.Tap("Leaves");
    player.Photograph("MaterialInventoryPopup");
}

} // namespace

} // namespace kavo
