/*
 * Writes the player's ticket balance to a label on enabling and after each inventory change, with
 * a placeholder while nobody is logged in.
 */
#include "battle/tickets/PlayerPVPTicketText.h"

#include "engine/text/Format.h"
#include "net/services/NetworkService.h"

namespace kavo {

void PlayerPVPTicketText::OnEnabled() {
    ListenWhileEnabled(EventName::Inventory::Change, &PlayerPVPTicketText::UpdateView);
    // Changes made while disabled were not listened for.
    UpdateView();
}

void PlayerPVPTicketText::UpdateView() {
    text->SetText(NetworkService::IsNotLogged()
                      ? defaultValue
                      : FormatNumber(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::PvpTicket), u"N0"));
}

KAVO_REGISTER(PlayerPVPTicketText)

} // namespace kavo

#include "moc_PlayerPVPTicketText.cpp"
