#pragma once

#include "engine/json/Record.h"

namespace kavo {

/// A stage of the fight, announced by the server.
struct StartPhaseResponse {
    static constexpr bool IsValueRecord = true;

    /// A fraction; shown times 100.
    float damagePercent = 0;
    int phaseIndex = 0;
    KAVO_JSON(damagePercent, phaseIndex)
};

/// The cards offered for one round, and the time to choose.
struct StartRoundResponse {
    static constexpr bool IsValueRecord = true;
    static constexpr int RatioToSecond = 1000;

    int roundIndex = 0;
    QList<int> cardNumbers;
    /// Milliseconds.
    int roundTimeout = 0;
    KAVO_JSON(roundIndex, cardNumbers, roundTimeout)

    int RoundSecondsOut() const { return roundTimeout / RatioToSecond; }
};

struct SelectCardRequest {
    int cardNumber = 0;
    KAVO_JSON(cardNumber)
};

/// The tickets staked on a PvP battle: the fee of the chosen room.
struct PvpTicketRequest {
    int numberTicket = 0;
    KAVO_JSON(numberTicket)
};

/// Empty unless the server ended the search, when it says why.
struct CancelPlayPvpResponse {
    static constexpr bool IsValueRecord = true;

    QString info;
    KAVO_JSON(info)
};

/// How one round ended: the cards played, and the hit that the higher card made.
struct AttackBossResponse {
    static constexpr bool IsValueRecord = true;

    struct PlayerInfo {
        int selectedCard = 0;
        QString playerId;
        KAVO_JSON(selectedCard, playerId)
    };

    int roundIndex = 0;
    /// Empty when nobody hit.
    QString playerAttackBoss;
    QList<PlayerInfo> players;
    int bossHealth = 0;
    int attackDamage = 0;
    bool isCritDamage = false;
    KAVO_JSON(roundIndex, playerAttackBoss, players, bossHealth, attackDamage, isCritDamage)

    /// A row with card 0 and no id when the player has none.
    PlayerInfo GetSelfInfo() const;
    PlayerInfo GetOpinionInfo() const;
};

/// The rules of a round.
namespace AttackBossResponseUtils {

/// One row or none is a draw too.
bool IsRoundDraw(const AttackBossResponse& round);
bool IsRoundLose(const AttackBossResponse& round);
/// 0 for a round without rows.
int GetCardWin(const AttackBossResponse& round);
/// The earliest of equal cards.
AttackBossResponse::PlayerInfo GetPlayerTakeWin(const AttackBossResponse& round);

} // namespace AttackBossResponseUtils
} // namespace kavo
