/*
 * Finds players on the season's leaderboard by address. A rank here is the position in topAccounts
 * counted from 1, not the row's own rank field.
 */
#include "battle/season/PvpContestDetailResponse.h"

#include "login/account/LoginServerService.h"

namespace kavo {

PvpPlayerInfo PvpContestDetailResponse::MyRewardCurrentSeason() const {
    const LoginResponse& login = LoginServerService::Response().data;
    if (std::optional<PvpPlayerInfo> row = GetPvpPlayerInfoByTopThisSeason(login.id)) {
        return *row;
    }
    // Only the two game counters are filled in; the other fields keep their defaults, so rank
    // stays 0.
    PvpPlayerInfo info;
    info.numberPVPGame = login.numberPVPContesntGame;
    info.numberPVPWinGame = login.numberPVPContestWinGame;
    return info;
}

std::optional<PvpPlayerInfo> PvpContestDetailResponse::GetPvpPlayerInfoByTopThisSeason(const QString& address) const {
    const int rank = GetCurrentRank(address);
    // Turns away the -1 of an unlisted address, which would otherwise become index -2 below.
    if (rank < 1 || !topAccounts) {
        return std::nullopt;
    }
    return topAccounts->at(rank - 1);
}

int PvpContestDetailResponse::GetCurrentRank(const QString& address) const {
    if (!topAccounts) {
        return -1;
    }
    const auto row = std::ranges::find(*topAccounts, address, &PvpPlayerInfo::owner);
    return row == topAccounts->end() ? -1 : static_cast<int>(row - topAccounts->begin()) + 1;
}

} // namespace kavo
