/*
 * Plays shared routes through the screens, where a wait or pause after some taps gives the next
 * screen time to come up.
 */
#include "support/Walks.h"

namespace kavo::Walks {

void IntoTreeSale(Player& player) {
    player.Tap("Tree Farm");
    player.Tap("Care");
    player.WaitFor("Water & fertilise");
    player.Tap("Tree fair");
    player.Wait(1.5);
    player.Tap("Enter the sale");
    player.WaitFor("Buy trees");
}

void PickFirstPair(Player& player, const QString& window) {
    player.Tap(window);
    player.Wait(0.5);
    player.Tap("Cell 0");
    player.Wait(0.3);
    player.Tap("Cell 0");
    player.Wait(0.3);
}

} // namespace kavo::Walks
