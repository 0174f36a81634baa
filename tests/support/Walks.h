#pragma once

#include "support/Player.h"

namespace kavo::Walks {

/// From the hall through the tree farm and its fair to the sale's "Buy trees".
void IntoTreeSale(Player& player);
/// Opens a window that pairs two heroes, "Fusion" or "Breeding", and picks its first hero for both places.
void PickFirstPair(Player& player, const QString& window);

} // namespace kavo::Walks
