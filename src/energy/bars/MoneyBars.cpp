/*
 * Connects the currency bars to their tokens' swap pages and shows the VeKo balance. Solix and
 * Kavo get their click through MoneyBar, whereas PebranBar connects its own button.
 */
#include "energy/bars/MoneyBars.h"

#include "core/events/EventName.h"
#include "engine/text/Numbers.h"
#include "net/services/NetworkService.h"
#include "ui/feedback/ReleaseWidgets.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {

void SolixBar::OnClick() {
    SayWhenNotOpened(Web3Controller::Instance()->SolixToken().SwapToken());
}

void KavoBar::OnClick() {
    SayWhenNotOpened(Web3Controller::Instance()->KavoToken().SwapToken());
}

void PebranBar::OnCreated() {
    // The button is optional, and without it there is nothing to connect.
    if (swapTokenButton) {
        On(swapTokenButton, &Button::clicked,
           [] { SayWhenNotOpened(Web3Controller::Instance()->PebranToken().SwapToken()); });
    }
}

void VeKoText::OnEnabled() {
    ListenWhileEnabled(EventName::Inventory::Change, &VeKoText::SetText);
    // Catches up with changes to the inventory made while the text was disabled.
    SetText();
}

void VeKoText::SetText() {
    text->SetText(FormatNumber(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::VeKo), u"N0"));
}

KAVO_REGISTER(MoneyBar, SolixBar, KavoBar, PebranBar, VeKoText)

} // namespace kavo

#include "moc_MoneyBars.cpp"
