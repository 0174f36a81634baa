/*
 * Looks up rewards and prices in the battle config by scanning its rows, falling back to a plain
 * value when none match.
 */
#include "net/config/BattleSections.h"

#include "net/services/NetworkService.h"

namespace kavo::Config {

std::optional<Pve::RewardRate> Pve::GetRewardPebran() const {
    const auto found = std::ranges::find(pveRewardRate, QString("veko"), &RewardRate::reward);
    return found == pveRewardRate.end() ? std::nullopt : std::optional(*found);
}

int Pvp::GetMaxValue(int type) const {
    const QList<int> amounts = SortedAmounts(type);
    // No amounts means index -1, for which value() gives 0.
    return amounts.value(amounts.size() - 1);
}

int Pvp::PvpTicketRequireToBattle() const {
    // An empty star equals no row's star, so the search falls through to -1.
    const std::optional<int> star = NetworkService::IsNotLogged() ? std::nullopt : NetworkService::MainHeroStar();
    for (const PvpticketRequirePvpkeyReward& row : pvpticket_require_pvpkey_reward) {
        if (row.star == star) {
            return row.pvp_ticket_require;
        }
    }
    return -1;
}

double Pvp::TotalRate(bool ofPebran) const {
    double total = 0;
    for (const OpenBoxReward& row : open_box_reward) {
        // Comparing the two booleans selects either side: with rate 10 for id 0 and 20 for id 2,
        // true totals 10 and false 20.
        total += (row.id == PebranType) == ofPebran ? row.rate_drop : 0;
    }
    return total;
}

QList<int> Pvp::SortedAmounts(int type) const {
    QList<int> amounts;
    for (const OpenBoxReward& row : open_box_reward) {
        if (row.id == type) {
            amounts.append(row.amount);
        }
    }
    std::sort(amounts.begin(), amounts.end());
    return amounts;
}

} // namespace kavo::Config
