/*
 * Fills the player record from login replies and leads the wallet login through its steps. A nonce
 * reply is signed, the signature goes out with the player's address, and the token that comes back
 * starts the login request. OnCreated wires the handlers to their events, and each handler reads
 * the reply that its service has kept.
 */
#include "net/services/NetworkService.h"

#include "heroes/roster/GetHeroListServerService.h"
#include "login/account/GenNoneCodeServerService.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/GetLatestClientReleaseServerService.h"

namespace kavo {

void NetworkService::OnCreated() {
    Listen(EventName::Server::Connect, GetLatestClientReleaseServerService::SendRequest);
    Listen(EventName::Server::LoginByMetamask, &NetworkService::OnLogin);
    Listen(EventName::Server::GenNoneCode, &NetworkService::OnNonce);
    Listen(EventName::Client::LoadEssentialData,
           [] { Bus::Emit(EventName::PlayerEvent::PlayerInfoChange, &PlayerInfo()); });
}

bool NetworkService::IsNotLogged() {
    return LoginServerService::IsNotLoggedIn();
}

bool NetworkService::HasServerConfig() {
    // An empty error also counts as having a configuration, so this is true before the first
    // reply.
    return LoadGameConfigServerService::Response().error.isEmpty();
}

std::optional<int> NetworkService::MainHeroStar() {
    const std::optional<HeroResponse> mainHero = HeroResponseUtils::GetMainHero(Roster().Team());
    return mainHero ? std::optional(mainHero->star) : std::nullopt;
}

void NetworkService::OnLogin() {
    // A refused login leaves the player record as it was.
    if (const auto& reply = LoginServerService::Response(); !reply.IsError()) {
        PlayerInfo().SetDataFromLoginResponse(reply.data);
    }
}

void NetworkService::OnNonce() {
    // Without a signer set, the nonce is ignored and the wallet login ends here.
    if (const auto& reply = GenNoneCodeServerService::Response(); signNonce && !reply.IsError()) {
        signNonce(reply.data.code).Then(this, VerifySignature);
    }
}

void NetworkService::VerifySignature(const QString& signature) {
    Message::Instance()
        .SetId(EventName::Server::VerifySignature)
        .SetRequest(VerifySignatureRequest{PlayerInfo().address, signature})
        .SetResponse([](const std::any& reply) {
            // The token is stored first, because the login request on the next line reads it from
            // the player record.
            PlayerInfo().authToken = std::any_cast<VerifySignatureResponse>(reply).token;
            LoginServerService::SendRequest(PlayerInfo().authToken);
        })
        .Send();
}

KAVO_REGISTER(NetworkService)

} // namespace kavo

#include "moc_NetworkService.cpp"
