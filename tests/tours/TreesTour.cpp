#include "support/TourTest.h"

namespace kavo {

namespace {

using TreesTour = TourTest;

TEST_F(TreesTour, AFarmerSeesTheFirstTimePanelThenTheirTrees) {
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
    player.Photograph("TreeFarmWindow");
    player.Tap("tree #104");
    player.WaitFor("Tree #104");
    player.Tap("Care");
    player.Photograph("TreeFarmWindow-dead");
}

} // namespace

} // namespace kavo
