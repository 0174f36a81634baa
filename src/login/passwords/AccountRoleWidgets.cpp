#include "login/passwords/AccountRoleWidgets.h"

#include "core/events/EventName.h"
#include "engine/text/Format.h"

namespace kavo {

QString AccountRoleViewMode::Channel() {
    return EventName::UI::Select<AccountRoleViewMode>();
}

std::optional<AccountRole> AccountRoleViewMode::Selected() {
    const auto mode = Bus::Data<AccountRoleViewMode>(Channel());
    return mode ? std::optional(mode->accountRole) : std::nullopt;
}

void EmitSetPasswordRoleButton::OnCreated() {
    On(button, &Button::clicked, &EmitSetPasswordRoleButton::EmitAccountRoleViewModeEvent);
}

void AccountRoleViewModeButton::OnCreated() {
    On(button, &Button::clicked, &AccountRoleViewModeButton::EmitAccountRoleEvent);
    Listen(AccountRoleViewMode::Channel(), &AccountRoleViewModeButton::OnAccountRoleViewModeChanged);
}

void AccountRoleViewModeEmitDefault::OnEnabled() {
    if (isEmitWhenOnEnable) {
        EmitEvent();
    }
}

void AccountRoleViewModeText::OnCreated() {
    Listen(AccountRoleViewMode::Channel(), &AccountRoleViewModeText::ShowRole);
    // The password popups are created after their role was chosen.
    ShowRole();
}

void AccountRoleViewModeText::ShowRole() {
    if (const auto role = AccountRoleViewMode::Selected()) {
        text->SetText(Format(stringFormat, accountRoleStrings[*role]));
    }
}

KAVO_REGISTER(EmitSetPasswordRoleButton, AccountRoleViewModeButton, AccountRoleViewModeEmitDefault,
              AccountRoleViewModeText)

} // namespace kavo

#include "moc_AccountRoleWidgets.cpp"
