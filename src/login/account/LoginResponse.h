#pragma once

#include "engine/json/Record.h"

#include <QDateTime>

namespace kavo {

/// The player as a login reply gives them. The client edits its copy between logins.
struct LoginResponse {
    /// Also the player's address.
    QString id;
    /// Empty for an account that has only a wallet.
    QString username;
    QString nation;
    QString role;
    bool hasMasterPassword = false;
    bool hasSlavePassword = false;
    QString updatedNationTime;
    int pbrToken = 0;
    int vekToken = 0;
    int energy = 0;
    int energyCapacityLevel = 0;
    int numberLimitReceivedFreeMaterial = 0;
    int numberPVPKey = 0;
    int numberPVPTicket = 0;
    int numberPVPContestSpendTicket = 0;
    int numberPVPContestWinGame = 0;
    int numberPVPContesntGame = 0;
    int numberPVPContestGoldChest = 0;
    int numberPVPContestSilverChest = 0;
    KAVO_JSON(id, username, nation, role, hasMasterPassword, hasSlavePassword, updatedNationTime, pbrToken, vekToken,
              energy, energyCapacityLevel, numberLimitReceivedFreeMaterial, numberPVPKey, numberPVPTicket,
              numberPVPContestSpendTicket, numberPVPContestWinGame, numberPVPContesntGame, numberPVPContestGoldChest,
              numberPVPContestSilverChest)

    /// The zero date for a player who never chose a nation.
    QDateTime UpdatedNationTime() const;
    QDateTime UnLockUpdatedNationTime() const;
    /// Days until the nation may be changed again; negative once it may.
    int LockDayChangeNation() const;
};

} // namespace kavo
