#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// How many tickets a player may pick by hand for one cycle, counting those already bought.
class SelectTicketConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(int, maxTicket, 5)
};

/// The player's picks on the bus, "SelectedTickets", and what the shop's rules count of them.
namespace LotteryTickets {

/// In the order picked; empty while nothing was published.
QList<qint64> Selected();
void Publish(const QList<qint64>& tickets);
/// The ids of the displayed roster, in its order.
QList<qint64> RosterIds();
/// The picks and the bought tickets together, each once.
qsizetype CountWithBought();
/// Whether the picks could not grow by hand.
bool IsFull(const SelectTicketConfig& config);
/// What that many tickets cost.
qint64 PriceOf(qint64 tickets);
/// Whether the player can pay for that many.
bool CanAfford(qint64 tickets);

} // namespace LotteryTickets

/// Keeps the picks: adds one at the player's asking while the limit allows, and empties them after a purchase, when
/// the sale closes and whenever it is enabled. Picks of heroes that have left the roster are dropped.
class SelectTicketHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(SelectTicketConfig, selectConfig)

    static void ResetSelection() { LotteryTickets::Publish({}); }
    static void EmitEventSelectedTicket(const QList<qint64>& tickets) { LotteryTickets::Publish(tickets); }

private:
    void OnCreated() override;
    void OnEnabled() override { ResetSelection(); }
    void Pick();
    void KeepRosterIds();
};

} // namespace kavo
