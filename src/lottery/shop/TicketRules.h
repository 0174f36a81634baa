#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Controls.h"
#include "lottery/shop/SelectTicketHandler.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

/// Shows its object exactly while tickets are on sale, or, inverted, while the sale is closed. It follows the clock
/// also while it is hidden.
class OpenTimeBuyTicketActiveSetter : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(bool, isActiveOnOpenTime, true)

private:
    void OnEnabled() override;
    void UpdateTime(int second);

    bool _isListening = false;
};

/// Shows its object by whether every hero of the roster holds a ticket already.
class FullSelectTicketActiveSetter : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(bool, isActiveOnFullSelection)
    KAVO_FIELD(bool, isUnActiveWhenEmptyHeroList)

private:
    void OnCreated() override;
};

/// Enables a button by whether the picks and bought tickets take in the whole roster.
class FullSelectTicketButtonInteractableSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_FIELD(bool, isActiveOnFullSelection)

private:
    void OnCreated() override;
    void Reflect();
};

/// Shows its object by whether the player can pay for the picks.
class EnoughCostBuyTicketActiveSetter : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(bool, isActiveOnEnoughCost)

private:
    void OnCreated() override;
};

/// Enables a button that buys the picks: something is picked, it is paid for, and the account may play.
class BuyTicketConfirmationButtonInteroperabilitySetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, confirmButton)

private:
    void OnCreated() override;
};

/// What the picks cost.
class LuckyMenTotalTicketsPriceText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)

private:
    void OnCreated() override;
};

/// Says that the player has no hero to stand as a ticket, while tickets are on sale.
class LotteryHeroEmptyListText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textDefault)
    KAVO_FIELD(QString, textFormat, "No Heroes found")

private:
    void OnCreated() override { Listen(EventName::Server::GetListHero, &LotteryHeroEmptyListText::Refresh); }
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// Its button asks for the purchase to be confirmed.
class OpenPanelLuckyMenConfirmButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// Asks whether the player means to pay for the picks, and sends `request`, which closes it, when the sale closes.
class LuckyMenConfirmPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIRequestAsset, request)
    KAVO_REF(Label, contentText)
    KAVO_FIELD(QString, contentFormat, "Are you sure you want to buy {0} ticket{2} with price {1} PEBRANS?")

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// Its button buys the picks.
class ConfirmBuyTicketButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

    static void SendBuyLotteryTicketRequest();

private:
    void OnCreated() override;
};

/// Tells the player how a purchase went, in the server's words.
class BuyLotteryTicketToastHandler : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

} // namespace kavo
