/*
 * Decides from the last battle's reply whether a chest's object shows, and registers the PvP
 * views.
 */
#include "inventory/items/PvpItemViews.h"

#include "battle/services/EndGameServerService.h"

namespace kavo {

void PvpKeyActiveSetter::UpdateView(const PvpChest& chest) {
    const auto& reply = EndGameServerService::Response();
    // An error reply, no chest, or a silver one after the opponent quit all fall back to
    // `activeDefault`.
    const bool isEarned =
        !reply.IsError() && (chest.qualityChest == QualityChest::Gold ||
                             (chest.qualityChest == QualityChest::Silver && !reply.data.IsOpinionQuitPvp()));
    Show(isEarned ? activeWhenUpdateView : activeDefault);
}

KAVO_REGISTER(PvpTicketCoreView, PVPTicketQuantityText, PvpTicketCoreViewActiveSetter, PvpKeyCoreView,
              PvpKeyActiveSetter)

} // namespace kavo

#include "moc_PvpItemViews.cpp"
