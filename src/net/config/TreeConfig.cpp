/*
 * Registers TreeCoinType, the coin of a tree's price, with the engine.
 */
#include "net/config/TreeConfig.h"

namespace kavo {

KAVO_REGISTER(TreeCoinType)

} // namespace kavo

#include "moc_TreeConfig.cpp"
