#pragma once

#include "engine/widgets/Controls.h"
#include "ui/controllers/AScreenController.h"

namespace kavo {

/// Runs the title screen: its terms toggle, and the first step toward a login.
class LoginWindowController : public AKavoScreenController {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Button, bntConnectWallet)
    KAVO_REF(Toggle, agreeTermsToggle)
    KAVO_ACTION(connectWallet, ConnectWallet)

    void ConnectWallet();
    static void EmitTermAgreedEvent(bool isOn);

signals:
    /// The player has agreed to the terms and asked to go on, so the way to a login opens.
    void termsPassed();

private:
    void OnStarted() override;

    bool _connectedToServer = false;
};

/// Runs the login form, which closes itself at a good login.
class LoginFormPopupController : public AKavoScreenController {
    KAVO_COMPONENT
    KAVO_REF(Button, connectWallet)

    void CloseIfSuccess();

private:
    void OtherActionOnAwake() override;
    void HandleDataOpenScreenRequest(const std::any& data) override;
    void OtherActionOnDisable() override { _login.Cancel(); }

    Subscription _login;
};

/// Announces the form in which an account gets its first password.
class SignFormPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

/// Starts the wallet login for the wallet's account.
class ConnectWalletButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

    void ConnectWallet();
    void AgreedTerm();

    bool agreedTerm = false;

private:
    void OnCreated() override;
    void OnEnabled() override { AgreedTerm(); }
};

} // namespace kavo
