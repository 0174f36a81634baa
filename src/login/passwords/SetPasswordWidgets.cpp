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

void SetPasswordButton::OnCreated() {
    UpdateViewDefault();
    On(button, &Button::clicked, &SetPasswordButton::GoToScreen);
}

void SetPasswordButton::OnEnabled() {
    UpdateInfo();
    ListenWhileEnabled(EventName::Server::SetPassword, &SetPasswordButton::UpdateInfo);
}

void SetPasswordButton::UpdateInfo() {
    UpdateView(HasPassword(accountRole));
}

void SetPasswordButton::UpdateView(bool hasPassword) {
    _target = hasPassword ? changePasswordRequest : createAccountRequest;
}

void SetPasswordButton::GoToScreen() const {
    _target->SendRequest();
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
