#pragma once

#include "inventory/items/ItemRecords.h"
#include "ui/views/MemberViews.h"

namespace kavo {

class PvpTicketCoreView : public CoreView<PvpTicket> {
    KAVO_COMPONENT
};

/// Writes how many tickets there are.
class PVPTicketQuantityText : public MemberOf<PvpTicketCoreView, TextMember> {
    KAVO_COMPONENT

    void UpdateView(const PvpTicket& tickets) override { Show(tickets.quantity); }
};

/// Shows its object only while the view holds tickets.
class PvpTicketCoreViewActiveSetter : public ActiveSetterOf<PvpTicketCoreView> {
    KAVO_COMPONENT
};

class PvpKeyCoreView : public CoreView<PvpChest> {
    KAVO_COMPONENT
};

} // namespace kavo
