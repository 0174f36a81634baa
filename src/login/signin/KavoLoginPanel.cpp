/*
 * Sends a password login for the selected role, started by the button or by submitting the
 * password field, and shows the outcome in one error label. The reply comes back as a server
 * event, not to the call that sent the request. The user name is kept in the preferences and
 * filled in again at each enabling.
 */
#include "login/signin/KavoLoginPanel.h"

#include "engine/platform/Preferences.h"
#include "login/account/LoginByPasswordServerService.h"
#include "login/passwords/AccountRoleWidgets.h"

namespace kavo {

void KavoLoginPanel::OnStarted() {
    On(loginButton, &Button::clicked, &KavoLoginPanel::LoginByKavoAccount);
    On(passwordInput, &InputField::submitted, &KavoLoginPanel::LoginByKavoAccount);
    Listen(EventName::Server::LoginByPassword, &KavoLoginPanel::OnLoginResponse);
}

void KavoLoginPanel::OnEnabled() {
    addressInput->SetText(Preferences::GetString(AddressKey));
    errorText->SetText({});
}

void KavoLoginPanel::OnDisabled() {
    // Whoever holds the phone next must not find the password filled in.
    passwordInput->SetText({});
}

void KavoLoginPanel::LoginByKavoAccount() {
    if (HasEmptyField()) {
        errorText->SetText(GetErrorEmptyText());
        return;
    }
    // With no role selected nothing is sent or saved, and the error label stays as it was.
    const std::optional<AccountRole> role = AccountRoleViewMode::Selected();
    if (!role) {
        return;
    }
    const QString address = addressInput->Text();
    if (role == AccountRole::Master) {
        LoginByPasswordServerService::SendRequest(LoginByHashMasterPasswordRequest(address, passwordInput->Text()));
    } else if (role == AccountRole::Slave) {
        LoginByPasswordServerService::SendRequest(LoginByHashSlavePasswordRequest(address, passwordInput->Text()));
    }
    // The name is saved without waiting for the reply, so one that the server refuses is filled in
    // next time too.
    SaveAddressInLocal(address);
}

void KavoLoginPanel::SaveAddressInLocal(const QString& address) {
    Preferences::SetString(AddressKey, address);
    Preferences::Save();
}

// Expects at least one empty field: a filled name then means that the password is missing. Both
// callers test HasEmptyField first.
QString KavoLoginPanel::GetErrorEmptyText() const {
    if (!addressInput->Text().isEmpty()) {
        return "Missing param: Password";
    }
    return passwordInput->Text().isEmpty() ? "Missing param: User Name, Password" : "Missing param: User Name";
}

QString KavoLoginPanel::GetErrorText() const {
    // The fields are read when the reply arrives, so one emptied in the meantime is reported
    // instead of the server's error.
    return HasEmptyField() ? GetErrorEmptyText() : LoginByPasswordServerService::Response().error;
}

void KavoLoginPanel::OnLoginResponse() {
    errorText->ShowAsWritten(LoginByPasswordServerService::Response().IsError() ? GetErrorText() : QString());
}

KAVO_REGISTER(KavoLoginPanel)

} // namespace kavo

#include "moc_KavoLoginPanel.cpp"
