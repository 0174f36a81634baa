/*
 * Carries the player from the title screen to a wallet login. The state of the terms toggle
 * travels over the bus, and the wallet's account is written into the shared player info before the
 * server is contacted. The title screen then opens the connection if there is none, the wallet
 * button sends a request for the account, and the login form waits for the login event to close
 * itself.
 */
#include "login/signin/LoginControllers.h"

#include "core/utils/KLogger.h"
#include "engine/platform/Application.h"
#include "login/account/GenNoneCodeServerService.h"
#include "login/account/LoginServerService.h"
#include "net/link/WebSocketController.h"
#include "net/routing/ErrorCase.h"
#include "net/services/NetworkService.h"
#include "wallet/chain/Web3Login.h"

namespace kavo {

void LoginWindowController::OnStarted() {
    // Connected before the toggle is switched on below, so that this first change can already be
    // announced.
    On(agreeTermsToggle, &Toggle::isOnChanged, [this] { EmitTermAgreedEvent(agreeTermsToggle->IsOn()); });
    agreeTermsToggle->SetIsOn(true);
    Listen(EventName::Server::Connect, [this] { _connectedToServer = true; });
}

void LoginWindowController::EmitTermAgreedEvent(bool isOn) {
    Bus::Emit(EventName::Client::Login::TermAgreed, isOn);
}

void LoginWindowController::ConnectWallet() {
    if (!agreeTermsToggle->IsOn()) {
        Bus::Emit(EventName::Server::GetErrorCaseEventName(ErrorCase::YetNotAgreeTerm));
        return;
    }
    // Raised before the wallet is asked, so listeners go on even if no account ever comes back.
    emit termsPassed();
    Web3Login::GetAccount().Then(this, [this](const QString& account) {
        NetworkService::PlayerInfo().address = account;
        // The flag is set by the Connect event and not reset in this class, so a later press just
        // renews the address.
        if (!_connectedToServer) {
            WebSocketController::Instance()->Connect();
        }
        KLogger::LogLog("Connect Wallet");
    });
}

void LoginFormPopupController::OtherActionOnAwake() {
    connectWallet->SetAllowedBy(this, !Application::IsMobilePlatform());
}

void LoginFormPopupController::HandleDataOpenScreenRequest(const std::any& /*data*/) {
    // Dropping the earlier subscription first keeps a repeated open request from leaving two
    // handlers for one login.
    _login.Cancel();
    _login = Listen(EventName::Server::LoginByMetamask, &LoginFormPopupController::CloseIfSuccess);
}

void LoginFormPopupController::CloseIfSuccess() {
    if (!LoginServerService::Response().IsError()) {
        Close();
    }
}

void ConnectWalletButton::OnCreated() {
    On(button, &Button::clicked, &ConnectWalletButton::ConnectWallet);
    Listen(EventName::Client::Login::TermAgreed, &ConnectWalletButton::AgreedTerm);
}

void ConnectWalletButton::AgreedTerm() {
    // The present value is the fallback, so it stays false until the toggle's state has been
    // announced. Running this at enabling too picks up the last announcement.
    agreedTerm = Bus::DataOr(EventName::Client::Login::TermAgreed, agreedTerm);
}

void ConnectWalletButton::ConnectWallet() {
    Web3Login::GetAccount().Then(this, [](const QString& account) {
        NetworkService::PlayerInfo().address = account;
        GenNoneCodeServerService::SendRequest({account});
        KLogger::LogLog("Connect Wallet");
    });
}

KAVO_REGISTER(LoginWindowController, LoginFormPopupController, SignFormPopupController, ConnectWalletButton)

} // namespace kavo

#include "moc_LoginControllers.cpp"
