/*
 * Decides what the shop shows, enables and says around a purchase. The setters and texts wait for
 * an event or the clock, read the state afresh from the bus or the last server answer, and set an
 * object, a button or a label. The purchase itself runs from the button that opens the
 * confirmation, through the panel that states count and price, to the request and the toast that
 * reports its outcome.
 */
#include "lottery/shop/TicketRules.h"

#include "core/clock/TimeManager.h"
#include "core/utils/StringUtils.h"
#include "engine/text/Format.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "login/account/LoginServerService.h"
#include "login/permissions/PermissionUseFeature.h"
#include "lottery/services/TicketServices.h"
#include "net/config/LoadGameConfigServerService.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

namespace {

bool IsSaleOpen() {
    // Without a loaded config there are no sale hours to ask for, so the sale counts as closed.
    return !LoadGameConfigServerService::Response().IsError() && GameConfig().lottery.IsOpenBuy();
}

bool CanPlay() {
    return PermissionUseFeature::CanUse(FeatureId::LuckyOrimo);
}

} // namespace

void OpenTimeBuyTicketActiveSetter::OnEnabled() {
    // Registers at the first enabling alone: exchange returns the old flag, so later ones add no
    // second handler.
    if (!std::exchange(_isListening, true)) {
        TimeManager::Instance()->AddEvent(this, &OpenTimeBuyTicketActiveSetter::UpdateTime);
    }
}

void OpenTimeBuyTicketActiveSetter::UpdateTime(int /*second*/) {
    // Runs with the clock, so the object is touched only when its state must change.
    if (const bool shown = IsSaleOpen() == isActiveOnOpenTime; shown != IsActiveSelf(Object())) {
        SetActive(Object(), shown);
    }
}

void FullSelectTicketActiveSetter::OnCreated() {
    Listen(EventName::Server::GetMyCurrentLotteryTicket, [this] {
        if (LoginServerService::IsNotLoggedIn()) {
            return;
        }
        const QList<qint64> bought = GetMyLotteryTicketTodayServerService::GetLuckyNumbers();
        // Every roster id must be bought; picks do not count here. all_of is true for an empty
        // roster, which is why isUnActiveWhenEmptyHeroList can hide the object in that case.
        const bool full =
            std::ranges::all_of(LotteryTickets::RosterIds(), [&](qint64 id) { return bought.contains(id); });
        bool shown = full == isActiveOnFullSelection;
        if (shown && isUnActiveWhenEmptyHeroList) {
            shown = Roster().HasHeroes();
        }
        SetActive(Object(), shown);
    });
}

void FullSelectTicketButtonInteractableSetter::OnCreated() {
    Listen(EventName::PlayerEvent::SelectedTickets, &FullSelectTicketButtonInteractableSetter::Reflect);
    Listen(EventName::Server::GetMyCurrentLotteryTicket, &FullSelectTicketButtonInteractableSetter::Reflect);
}

void FullSelectTicketButtonInteractableSetter::Reflect() {
    if (LoginServerService::IsLoggedIn()) {
        // Goes by number: with four heroes, three bought tickets and one new pick are full.
        const bool full = LotteryTickets::CountWithBought() >= LotteryTickets::RosterIds().size();
        // Without the permission the button is off, whatever isActiveOnFullSelection says.
        button->SetAllowedBy(this, full == isActiveOnFullSelection && CanPlay());
    }
}

void EnoughCostBuyTicketActiveSetter::OnCreated() {
    // Picks change the price and the inventory changes the balance, so either event calls for a
    // new verdict.
    const auto reflect = [this] {
        if (LoginServerService::IsLoggedIn()) {
            SetActive(Object(), LotteryTickets::CanAfford(LotteryTickets::Selected().size()) == isActiveOnEnoughCost);
        }
    };
    Listen(EventName::PlayerEvent::SelectedTickets, reflect);
    Listen(EventName::Inventory::Change, reflect);
}

void BuyTicketConfirmationButtonInteroperabilitySetter::OnCreated() {
    const auto reflect = [this] {
        if (LoginServerService::IsLoggedIn()) {
            const qsizetype picked = LotteryTickets::Selected().size();
            confirmButton->SetAllowedBy(this, picked > 0 && LotteryTickets::CanAfford(picked) && CanPlay());
        }
    };
    Listen(EventName::PlayerEvent::SelectedTickets, reflect);
    Listen(EventName::Inventory::Change, reflect);
    // Run once at creation, so that a signed-in player's button has a verdict before the first
    // event.
    reflect();
}

void LuckyMenTotalTicketsPriceText::OnCreated() {
    Listen(EventName::PlayerEvent::SelectedTickets, [this] {
        // The price comes from the config, so the text is left alone until both a config and a
        // published list are there.
        if (Bus::HasData(EventName::PlayerEvent::SelectedTickets) &&
            !LoadGameConfigServerService::Response().IsError()) {
            text->SetText(QString::number(LotteryTickets::PriceOf(LotteryTickets::Selected().size())));
        }
    });
}

void LotteryHeroEmptyListText::Refresh() {
    // A missing config counts as a closed sale and gives the default text.
    const bool none = LoginServerService::IsLoggedIn() && !Roster().HasHeroes() && IsSaleOpen();
    text->SetText(none ? textFormat : textDefault);
}

void OpenPanelLuckyMenConfirmButton::OnCreated() {
    On(button, &Button::clicked, [] { Bus::Emit(EventName::Client::Lottery::OpenLuckyMenConfirmPanel); });
}

void LuckyMenConfirmPanel::OnCreated() {
    Listen(EventName::PlayerEvent::SelectedTickets, &LuckyMenConfirmPanel::Refresh);
    Listen(EventName::PlayerEvent::EndOpenBuyLottery, [this] { request->SendRequest(); });
}

void LuckyMenConfirmPanel::Refresh() {
    if (LoginServerService::IsLoggedIn() && Bus::HasData(EventName::PlayerEvent::SelectedTickets)) {
        const qsizetype count = LotteryTickets::Selected().size();
        // The arguments fill {0} with the count, {1} with the price and {2} with the plural
        // ending: one pick gives "1 ticket", three give "3 tickets".
        contentText->SetText(
            Format(contentFormat, count, LotteryTickets::PriceOf(count), count == 1 ? QString() : QString("s")));
    }
}

void ConfirmBuyTicketButton::SendBuyLotteryTicketRequest() {
    // The picks are read when the request is sent, so it names what the bus holds at that moment.
    BuyLotteryTicketServerService::SendRequest({LotteryTickets::Selected()});
}

void ConfirmBuyTicketButton::OnCreated() {
    On(button, &Button::clicked, &ConfirmBuyTicketButton::SendBuyLotteryTicketRequest);
}

void BuyLotteryTicketToastHandler::OnCreated() {
    using Utils::StringUtils::ToTitleCase;
    Listen(EventName::Server::BuyLotteryTicket, [] {
        const auto& reply = BuyLotteryTicketServerService::Response();
        if (!reply.IsError()) {
            ToastData{ToTitleCase(reply.data), ToastLevel::Safe}.Show();
        }
    });
    // A refusal has an event of its own, which carries the server's words; a refusal that also carries data reaches
    // the event above too, and is told here alone.
    const QString refused = EventName::Server::GetErrorEventName(EventName::Server::BuyLotteryTicket);
    // The event name is copied into the lambda, which outlives this method's local variable. An
    // empty message shows no toast.
    Listen(refused, [refused] {
        if (const auto error = Bus::DataOr<QString>(refused); !error.isEmpty()) {
            ToastData{ToTitleCase(error), ToastLevel::Danger}.Show();
        }
    });
}

KAVO_REGISTER(OpenTimeBuyTicketActiveSetter, FullSelectTicketActiveSetter, FullSelectTicketButtonInteractableSetter,
              EnoughCostBuyTicketActiveSetter, BuyTicketConfirmationButtonInteroperabilitySetter,
              LuckyMenTotalTicketsPriceText, LotteryHeroEmptyListText, OpenPanelLuckyMenConfirmButton,
              LuckyMenConfirmPanel, ConfirmBuyTicketButton, BuyLotteryTicketToastHandler)

} // namespace kavo

#include "moc_TicketRules.cpp"
