/*
 * Turns the server's fusion notices into what other services read: a Pebran balance and the heroes
 * that a fusion has changed.
 */
#include "heroes/fusion/FusionServices.h"

#include "engine/core/Saturate.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {
namespace {

int BalanceOr(const std::optional<qint64>& pbrToken) {
    // Presence is tested, not value: a balance of 0 in the notice counts as 0, and only a missing
    // one falls back on the inventory.
    return pbrToken ? Saturate<int>(*pbrToken) : NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran);
}

} // namespace

int FusionHeroResponse::NewBalance() const {
    return BalanceOr(pbrToken);
}

int FusionSuccessServerService::GetNewPebran() const {
    return BalanceOr(Response().data.pbrToken);
}

void FusionSuccessServerService::OnReply(Reply& reply) {
    // A notice without the fused hero's id tells of no fusion that the player can be shown.
    if (!reply.IsError() && HeroResponseUtils::GetID(reply.data.mainHero) == 0) {
        // Marked as an error, the notice yields no heroes below, and the result view skips it.
        reply.error = NoHero;
    }
}

HeroList FusionSuccessServerService::GetModifiedHero() const {
    const Reply& reply = Response();
    if (reply.IsError()) {
        return {};
    }
    // The notice gives only the support's id, so the rest of its record comes from the roster, and
    // the burned state is set on a copy.
    HeroResponse support = Roster().GetHeroInfo(reply.data.supportHeroId);
    support.state = static_cast<int>(HeroState::Burned);
    return {reply.data.mainHero, support};
}

} // namespace kavo
