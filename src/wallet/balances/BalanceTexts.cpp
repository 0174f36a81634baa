#include "wallet/balances/BalanceTexts.h"

#include "core/events/EventName.h"
#include "core/player/Money.h"
#include "core/utils/NumberUtils.h"
#include "engine/text/Format.h"
#include "net/services/NetworkService.h"
#include "wallet/chain/Web3Token.h"

namespace kavo {

void CoinBalanceText::OnCreated() {
    ShowDefault();
    Listen(EventName::Client::PlayerChanged, &CoinBalanceText::ShowDefault);
}

void CoinBalanceText::OnEnabled() {
    // Starting afresh also abandons a read that was made for the earlier player.
    ListenWhileEnabled(EventName::Server::LoginByMetamask, &CoinBalanceText::StartUpdating);
    // The server's word that the player's tokens paid for something: the chain holds less from then on, and a text
    // that waited for its next reading would show the old balance beside a screen that has read the new one.
    for (const QString& paid : {EventName::Server::BreedingHero, EventName::Server::BreedingSuccess,
                                EventName::Server::FusionHero, EventName::Server::FusionSuccess}) {
        ListenWhileEnabled(paid, &CoinBalanceText::StartUpdating);
    }
    // Every text of a token shows the one stored balance, which any of them may have read last: each reads the chain
    // at its own moments, and two texts on screen would otherwise show two balances of one token.
    // A text shown again starts from it too, rather than from what it read before it was hidden.
    ListenWhileEnabled(EventName::Inventory::Change, [this] {
        if (Money::HasChanged(CoinTypeExtension::ToMoneyType(coinType))) {
            ShowStored();
        }
    });
    ShowStored();
    StartUpdating();
}

void CoinBalanceText::ShowStored() {
    if (_hasRead) {
        ShowMoney(NetworkService::PlayerInfo().inventory.GetMoney(CoinTypeExtension::ToMoneyType(coinType)));
    }
}

void CoinBalanceText::StartUpdating() {
    _updating.Stop();
    _updating = StartRoutine(KeepUpdating());
}

Routine CoinBalanceText::KeepUpdating() {
    while (!Web3Token::Account().isEmpty()) {
        const std::optional<int> balance = co_await CoinTypeExtension::GetWeb3Token(coinType).GetToken();
        if (balance) {
            SetMoney(*balance);
        }
        co_await Seconds(RefreshSeconds);
    }
}

void CoinBalanceText::SetMoney(int value) {
    _hasRead = true;
    ShowMoney(value);
    NetworkService::PlayerInfo().inventory.SetMoney(CoinTypeExtension::ToMoneyType(coinType), value);
}

void CoinBalanceText::ShowMoney(int value) {
    const QString number = Utils::NumberUtils::FormattedNumber(value);
    text->SetText(coinType == CoinType::Solix ? Format(textFormat, number) : number);
}

void PebranText::OnEnabled() {
    ListenWhileEnabled(EventName::Inventory::Change, &PebranText::SetText);
    SetText();
}

void PebranText::SetText() {
    text->SetText(Format("{0:N0}", NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran)));
}

KAVO_REGISTER(CoinBalanceText, KavoText, PebranText)

} // namespace kavo

#include "moc_BalanceTexts.cpp"
