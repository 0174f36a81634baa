#pragma once

#include "core/startup/Singleton.h"

#ifndef Q_MOC_RUN
#include "battle/BattleMode.h"
#include "core/player/PlayerClientInfo.h"
#include "engine/time/Task.h"
#include "net/services/LoadDataFromSeverReporter.h"
#include "net/services/ServerServiceGroup.h"
#endif

namespace kavo {

/// The logged-in player, and the way to the older services. It fills the player record at each login, and leads the
/// wallet login from the server's nonce to the token.
class NetworkService : public Singleton<NetworkService> {
    KAVO_COMPONENT

    static constexpr ServerServiceGroup services{};

    static PlayerClientInfo& PlayerInfo() { return PerGame<PlayerClientInfo>(); }
    static bool IsNotLogged();
    /// False only after the server has refused the game configuration.
    static bool HasServerConfig();
    static bool IsSelf(const QString& address) { return address == PlayerInfo().address; }
    /// None when the roster has no main hero.
    static std::optional<int> MainHeroStar();
    static void LoginTesting() {}

    /// The first of a battle's players who is on that side, else the first player; none of an empty list.
    template <class Player>
    static std::optional<Player> GetPlayerInfo(Owner owner, const QList<Player>& players) {
        for (const Player& player : players) {
            if (IsSelf(player.id) == (owner == Owner::Self)) {
                return player;
            }
        }
        return players.isEmpty() ? std::nullopt : std::optional(players.first());
    }

    /// The wallet's signature of a nonce. A phone has no wallet to ask, and so no wallet login.
    std::function<Task<QString>(const QString& nonce)> signNonce;

private:
    void OnCreated() override;
    void OnLogin();
    void OnNonce();
    static void VerifySignature(const QString& signature);

    LoadDataFromSeverReporter _loadDataFromSeverReporter;
};

} // namespace kavo
