/*
 * Registers the views that each draw one part of a `BoxItemInfo`.
 */
#include "inventory/items/BoxItemViews.h"

namespace kavo {

KAVO_REGISTER(BoxItemCoreView, BoxItemCountText, BoxItemQuantityText, BoxItemImage, BoxItemActiveByTypeSetter,
              BoxItemCoreViewActiveSetter)

} // namespace kavo

#include "moc_BoxItemViews.cpp"
