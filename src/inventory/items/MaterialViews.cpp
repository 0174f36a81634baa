/*
 * Registers the views that draw a leaf's picture and count.
 */
#include "inventory/items/MaterialViews.h"

namespace kavo {

KAVO_REGISTER(MaterialCoreView, MaterialItemCountText, MaterialItemImage, MaterialCoreViewActiveSetter)

} // namespace kavo

#include "moc_MaterialViews.cpp"
