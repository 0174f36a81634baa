#include "inventory/items/PvpItemViews.h"

namespace kavo {

KAVO_REGISTER(PvpTicketCoreView, PVPTicketQuantityText, PvpTicketCoreViewActiveSetter, PvpKeyCoreView)

} // namespace kavo

#include "moc_PvpItemViews.cpp"
