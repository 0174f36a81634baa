/*
 * Tells the two sides of a battle apart by comparing the rows' ids with the logged-in id, and
 * hands out copies; a lookup that finds nobody gives an empty row, not an error.
 */
#include "battle/records/StartGameResponse.h"

#include "heroes/record/HeroResponseUtils.h"
#include "login/account/LoginServerService.h"

namespace kavo {

QString LoggedInId() {
    return LoginServerService::Response().data.id;
}

StartGameResponse::PlayerInfo StartGameResponse::GetSelfInfo() const {
    return GetPlayerInfo(LoggedInId());
}

StartGameResponse::PlayerInfo StartGameResponse::GetOpponentInfo() const {
    const QString self = LoggedInId();
    // The first row with another id wins, so if the player's own id is in no row, this is simply
    // the first row.
    const auto found = std::ranges::find_if(players, [&](const PlayerInfo& row) { return row.id != self; });
    return found == players.end() ? PlayerInfo() : *found;
}

StartGameResponse::PlayerInfo StartGameResponse::GetPlayerInfo(const QString& address) const {
    const auto found = std::ranges::find(players, address, &PlayerInfo::id);
    return found == players.end() ? PlayerInfo() : *found;
}

std::optional<HeroResponse> StartGameResponse::GetMainHero(const QString& address) const {
    return HeroResponseUtils::GetMainHero(GetPlayerInfo(address).selectedHeros);
}

} // namespace kavo
