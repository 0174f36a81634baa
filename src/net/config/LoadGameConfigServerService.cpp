/*
 * Names the event that the service answers to, and reads single values out of the configuration it
 * keeps. Both lookups go through GameConfig, so they also answer before a reply has come.
 */
#include "net/config/LoadGameConfigServerService.h"

#include <limits>

namespace kavo {

LoadGameConfigServerService::LoadGameConfigServerService() : ServerService(EventName::Server::LoadGameConfig) {}

int LoadGameConfigServerService::GetPvpTicketRequire() {
    const auto& rows = GameConfig().pvp.pvpticket_require_pvpkey_reward;
    return rows.isEmpty() ? std::numeric_limits<int>::max() : rows.first().pvp_ticket_require;
}

qint64 LoadGameConfigServerService::GetTokenRewardAtHeroStar(int star) {
    const auto row = GameConfig().pve.GetRewardPebran().value_or(Config::Pve::RewardRate());
    // Star 1 is index 0; star 0 or 7 falls outside the list, where value() gives an empty text.
    const QStringList rewards = {row.star1, row.star2, row.star3, row.star4, row.star5, row.star6};
    return ParseLong(rewards.value(qsizetype{star} - 1)).value_or(0);
}

const LoadGameConfigResponse& GameConfig() {
    static const LoadGameConfigResponse empty;
    const auto& reply = LoadGameConfigServerService::Response();
    // A reply with an error counts as empty even when it carries data.
    return reply.IsError() ? empty : reply.data;
}

} // namespace kavo
