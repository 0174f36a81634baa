#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "lottery/shop/SelectTicketHandler.h"
#include "ui/views/MemberViews.h"

namespace kavo {

class HeroVisual;

using ITicketCellViewMember = IMemberView<qint64>;

/// One ticket of a list: a hero id, which its members show.
class TicketCellView : public CoreView<qint64> {
    KAVO_COMPONENT
};

/// The heroes that could still stand as tickets: the roster without the ids already sold in this cycle.
class SelectTicketPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, ticketsScroller)
    KAVO_REF(QQmlComponent, ticketCellViewTemplate)

    static void SendRequestCheckExistLotteryLuckyNumberToday();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Rebuild();
    void Reload();

    QList<qint64> _toSelectHeroIds;
};

/// The player's tickets of this cycle, then the picks that are still to be bought.
class BoughtAndSelectToBuyTicketPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, ticketsScroller)
    KAVO_REF(QQmlComponent, ticketCellViewTemplate)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "Total: {0:N0} Tickets")

    static void SendRequest();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnTickets();
    void Reload();

    QList<qint64> _boughtTickets;
    QList<qint64> _selectToBuyTickets;
    QList<qint64> _boughtAndSelectToBuyTickets;
};

/// Shows the ticket's hero on a card; one whom the player no longer has, by the parts in the id.
class TicketCellViewHeroImage : public MemberOf<TicketCellView> {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, heroCoreView)

    void UpdateDefault() override;
    void UpdateView(const qint64& heroId) override;
};

/// Writes the ticket's number.
class TicketCellViewIdText : public MemberOf<TicketCellView> {
    KAVO_COMPONENT
    KAVO_REF(Label, idText)
    KAVO_FIELD(QString, idFormat, "{0}")
    KAVO_FIELD(QString, stringDefault)

    void UpdateDefault() override { idText->SetText(stringDefault); }
    void UpdateView(const qint64& heroId) override { idText->SetText(Format(idFormat, heroId)); }
};

/// The base of a ticket's buttons: it acts on the ticket at a click.
class TicketCellButton : public MemberOf<TicketCellView> {
    KAVO_BASE
    KAVO_REF(Button, button)

public:
    void UpdateView(const qint64& heroId) override { _ticketId = heroId; }

protected:
    virtual void OnClick(qint64 ticketId) = 0;

private:
    void OnCreated() override;

    qint64 _ticketId = 0;
};

/// Its button asks for the ticket to be picked.
class TicketCellViewSelectToBuyButton : public TicketCellButton {
    KAVO_COMPONENT

private:
    void OnClick(qint64 ticketId) override;
};

/// Its button takes the ticket out of the picks.
class TicketCellViewRemoveOutSelectToBuyButton : public TicketCellButton {
    KAVO_COMPONENT

private:
    void OnClick(qint64 ticketId) override;
};

/// The base of what a ticket shows or hides by the picks: its object is shown exactly while `IsOn` equals
/// `activeOnSelected`, and hidden without a ticket.
class TicketCellActiveSetter : public MemberOf<TicketCellView> {
    KAVO_BASE
    KAVO_FIELD(bool, activeOnSelected)
    /// What it shows and hides instead of its own object: one that starts hidden, so that what lies below it is made
    /// only when it first shows.
    KAVO_OPTIONAL_REF(QQuickItem, target)

public:
    void UpdateDefault() override;
    void UpdateView(const qint64& heroId) override;

protected:
    virtual bool IsOn(qint64 ticketId) const = 0;

private:
    void OnCreated() override;
    void OnEnabled() override { Reflect(); }
    void Reflect();
    QQuickItem* Shown() const { return target ? target : Object(); }

    std::optional<qint64> _ticketId;
};

/// Shows its object by whether the ticket can no longer be picked: picked already, or the picks are full.
class TicketCellViewSelectedBasedActiveSetter : public TicketCellActiveSetter {
    KAVO_COMPONENT
    KAVO_REF(SelectTicketConfig, selectTicketConfig)
    /// Off, only a pick counts: a mark for the picked ones.
    KAVO_FIELD(bool, countsFullSelection, true)

private:
    bool IsOn(qint64 ticketId) const override;
};

/// Shows its object by whether the ticket is bought already.
class TicketCellViewBoughtBasedActiveSetter : public TicketCellActiveSetter {
    KAVO_COMPONENT

private:
    bool IsOn(qint64 ticketId) const override;
};

} // namespace kavo
