#include "login/passwords/SetPasswordWidgets.h"

#include "login/account/LoginServerService.h"

namespace kavo {

namespace {

bool HasPassword(AccountRole role) {
    const LoginResponse& login = LoginServerService::Response().data;
    return LoginServerService::IsLoggedIn() && ((role == AccountRole::Master && login.hasMasterPassword) ||
                                                (role == AccountRole::Slave && login.hasSlavePassword));
}

} // namespace

void SetPasswordButton::GoToScreen() const {
    (HasPassword(accountRole) ? changePasswordRequest : createAccountRequest)->SendRequest();
}

void SetPasswordText::OnEnabled() {
    ListenWhileEnabled(EventName::Server::SetPassword, &SetPasswordText::UpdateView);
    UpdateView();
}

void SetPasswordText::UpdateView() {
    text->SetText(HasPassword(accountRole) ? hasPasswordString : hasNotPasswordString);
}

KAVO_REGISTER(SetPasswordButton, SetPasswordText)

} // namespace kavo

#include "moc_SetPasswordWidgets.cpp"
