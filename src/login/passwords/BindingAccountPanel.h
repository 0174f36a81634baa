#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/InputField.h"

namespace kavo {

/// Takes a new password twice and binds it to the chosen role. It hides its object when the server has agreed.
class BindingAccountPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, password1Input)
    KAVO_REF(InputField, password2Input)
    KAVO_REF(Label, status1Text)
    KAVO_REF(Label, status2Text)
    KAVO_REF(Button, bindingButton)
    KAVO_FIELD(int, minInputLength)
    KAVO_FIELD(int, maxInputLength)

    void BindingAccount() const;

signals:
    void bound();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnInput1ValueChanged();
    void OnInput2ValueChanged();
    void OnBindingAccount();
    bool IsValidInput() const;
};

/// Tells in a toast how the binding of a password went.
class ServerResponseToastHandler : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

} // namespace kavo
