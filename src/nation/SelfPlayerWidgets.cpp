/*
 * Shows the logged-in player's nation, the wait before it can change, and the wallet address. The
 * nation widgets share a base that draws on enabling and again on each nation event, handing the
 * login data to the subclass's Show.
 */
#include "nation/SelfPlayerWidgets.h"

#include "engine/text/Format.h"
#include "login/account/LoginServerService.h"

namespace kavo {

void SelfPlayerNationWidget::OnEnabled() {
    ListenWhileEnabled(EventName::Server::SetNation, &SelfPlayerNationWidget::Redraw);
    Redraw();
}

void SelfPlayerNationWidget::Redraw() {
    // A login error leaves the last drawing in place.
    if (const auto& login = LoginServerService::Response(); !login.IsError()) {
        Show(login.data);
    }
}

void SelfPlayerNationImage::Show(const LoginResponse& player) {
    image->SetText(nationConfig->GetNation(player.nation).art);
}

void SelfPlayerNationText::Show(const LoginResponse& player) {
    text->SetText(nationConfig->GetNation(player.nation).fullName);
}

void SelfPlayerNationNextChangeCountdowner::Show(const LoginResponse& player) {
    // Three days writes 3 with the default format and signals the lock; zero signals the unlock
    // and leaves the old text.
    if (const int days = player.LockDayChangeNation(); days > 0) {
        text->SetText(Format(format, days));
        emit lockCountdown();
    } else {
        emit unLockCountdown();
    }
}

void WalletAddressText::OnEnabled() {
    const QString& address = LoginServerService::Response().data.id;
    addressText->ShowAsWritten(LoginServerService::IsLoggedIn() ? formatConfig->FormattedAddress(address) : QString());
}

KAVO_REGISTER(SelfPlayerNationWidget, SelfPlayerNationImage, SelfPlayerNationText,
              SelfPlayerNationNextChangeCountdowner, WalletAddressText)

} // namespace kavo

#include "moc_SelfPlayerWidgets.cpp"
