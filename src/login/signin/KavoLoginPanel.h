#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/InputField.h"

namespace kavo {

/// Logs in with a user name and the password of the chosen role, and shows what went wrong.
class KavoLoginPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, addressInput)
    KAVO_REF(InputField, passwordInput)
    KAVO_REF(Button, loginButton)
    KAVO_REF(Label, errorText)

    /// The preference that holds the last user name.
    static inline const QString AddressKey = "address";

    void LoginByKavoAccount();
    static void SaveAddressInLocal(const QString& address);
    QString GetErrorEmptyText() const;
    QString GetErrorText() const;

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLoginResponse();
    bool HasEmptyField() const { return addressInput->Text().isEmpty() || passwordInput->Text().isEmpty(); }
};

} // namespace kavo
