#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "login/account/AccountRole.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

/// Leads to the screen that gives a role its first password, or to the one that changes it.
class SetPasswordButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_FIELD(AccountRole, accountRole)
    KAVO_REF(UIRequestAsset, createAccountRequest)
    KAVO_REF(UIRequestAsset, changePasswordRequest)

    /// Leads to changing the password once the role has one, and to creating it before.
    void UpdateInfo();
    void UpdateView(bool hasPassword);
    void UpdateViewDefault() { UpdateView(false); }
    void GoToScreen() const;

private:
    void OnCreated() override;
    void OnEnabled() override;

    UIRequestAsset* _target = nullptr;
};

/// Says whether a role has a password.
class SetPasswordText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(AccountRole, accountRole)
    KAVO_FIELD(QString, hasPasswordString)
    KAVO_FIELD(QString, hasNotPasswordString)

    void UpdateView();

private:
    void OnEnabled() override;
};

} // namespace kavo
