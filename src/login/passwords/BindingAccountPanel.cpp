#include "login/passwords/BindingAccountPanel.h"

#include "engine/text/Format.h"
#include "login/account/SetPasswordServerService.h"
#include "login/passwords/AccountRoleWidgets.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

void BindingAccountPanel::OnCreated() {
    On(password1Input, &InputField::valueChanged, &BindingAccountPanel::OnInput1ValueChanged);
    On(password2Input, &InputField::valueChanged, &BindingAccountPanel::OnInput2ValueChanged);
    On(bindingButton, &Button::clicked, &BindingAccountPanel::BindingAccount);
}

void BindingAccountPanel::OnEnabled() {
    ListenWhileEnabled(EventName::Server::SetPassword, &BindingAccountPanel::OnBindingAccount);
    password1Input->SetText({});
    password2Input->SetText({});
    status1Text->SetText({});
    status2Text->SetText({});
    bindingButton->SetAllowedBy(this, false);
}

void BindingAccountPanel::OnInput1ValueChanged() {
    const qsizetype length = password1Input->Text().size();
    const bool fits = length >= minInputLength && length <= maxInputLength;
    status1Text->SetText(fits ? QString() : Format("Password from {0}-{1} characters", minInputLength, maxInputLength));
    // The second note follows this field too, but does not scold before the player has come to the second.
    if (!password2Input->Text().isEmpty() || !status2Text->Text().isEmpty()) {
        OnInput2ValueChanged();
    }
}

void BindingAccountPanel::OnInput2ValueChanged() {
    status2Text->SetText(password1Input->Text() == password2Input->Text() ? "" : "Dissimilarity");
    bindingButton->SetAllowedBy(this, IsValidInput());
}

bool BindingAccountPanel::IsValidInput() const {
    return !password1Input->Text().isEmpty() && status1Text->Text().isEmpty() && status2Text->Text().isEmpty();
}

void BindingAccountPanel::BindingAccount() const {
    const std::optional<AccountRole> role = AccountRoleViewMode::Selected();
    if (role == AccountRole::Master) {
        SetPasswordServerService::SendRequest(BindingMasterPasswordRequest(password1Input->Text()));
    } else if (role == AccountRole::Slave) {
        SetPasswordServerService::SendRequest(BindingSlavePasswordRequest(password1Input->Text()));
    }
}

void BindingAccountPanel::OnBindingAccount() {
    // The service has marked the role that was sent, which need not be the one chosen by now.
    if (!SetPasswordServerService::Response().IsError()) {
        emit bound();
        SetActive(Object(), false);
    }
}

void ServerResponseToastHandler::OnCreated() {
    const QString& command = EventName::Server::SetPassword;
    Listen(command, [] {
        if (!SetPasswordServerService::Response().IsError()) {
            ToastData{"Set password successful", ToastLevel::Safe}.Show();
        }
    });
    Listen(EventName::Server::GetErrorEventName(command), [] {
        if (const auto& reply = SetPasswordServerService::Response(); reply.IsError()) {
            ToastData{"Set password failed: " + reply.error, ToastLevel::Danger}.Show();
        }
    });
}

KAVO_REGISTER(BindingAccountPanel, ServerResponseToastHandler)

} // namespace kavo

#include "moc_BindingAccountPanel.cpp"
