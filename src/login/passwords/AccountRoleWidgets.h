#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "login/account/AccountRole.h"

namespace kavo {

namespace KAVOGame::UI::Screen::LoginForm {
/// The role that the player has chosen to log in as, or to set the password of.
struct AccountRoleViewMode {
    AccountRole accountRole = AccountRole::None;

    static QString Channel();
    static std::optional<AccountRole> Selected();
    void Select() const { Bus::Emit(Channel(), *this); }
};
} // namespace KAVOGame::UI::Screen::LoginForm
using KAVOGame::UI::Screen::LoginForm::AccountRoleViewMode;

/// Chooses a role when its button is clicked.
class EmitSetPasswordRoleButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_FIELD(AccountRole, accountRoleViewMode)

    void EmitAccountRoleViewModeEvent() const { AccountRoleViewMode{accountRoleViewMode}.Select(); }

protected:
    void OnCreated() override;
};

/// One of the role tabs: it chooses its role, and shows whether that is the chosen one.
class AccountRoleViewModeButton : public EmitSetPasswordRoleButton {
    KAVO_COMPONENT
    KAVO_STATE(bool, isSelected, IsSelected)

    void EmitAccountRoleEvent() const { EmitAccountRoleViewModeEvent(); }

private:
    void OnCreated() override;
    void OnAccountRoleViewModeChanged() { SetIsSelected(AccountRoleViewMode::Selected() == accountRoleViewMode); }
};

/// Chooses a screen's default role.
class AccountRoleViewModeEmitDefault : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(AccountRole, accountRoleViewMode)
    KAVO_FIELD(bool, isEmitWhenOnEnable)

    void EmitEvent() const { AccountRoleViewMode{accountRoleViewMode}.Select(); }

private:
    void OnEnabled() override;
};

/// Names the chosen role.
class AccountRoleViewModeText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_TABLE(AccountRole, QString, accountRoleStrings)
    KAVO_FIELD(QString, stringFormat, "{0} Password")

private:
    void OnCreated() override;
    void ShowRole();
};

} // namespace kavo
