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

/// Shows its object for the chest that the last PvP battle earned: a gold one always, a silver one only when the
/// opponent stayed to the end.
class PvpKeyActiveSetter : public MemberOf<PvpKeyCoreView, PresenceMember> {
    KAVO_COMPONENT

    void UpdateView(const PvpChest& chest) override;
};

} // namespace kavo
