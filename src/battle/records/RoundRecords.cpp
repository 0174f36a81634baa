/*
 * Judges a round by comparing the cards in its rows. The players are told apart by the logged-in
 * id, while the winner is found from the cards alone.
 */
#include "battle/records/RoundRecords.h"

#include "battle/records/StartGameResponse.h"

namespace kavo {

AttackBossResponse::PlayerInfo AttackBossResponse::GetSelfInfo() const {
    const auto found = std::ranges::find(players, LoggedInId(), &PlayerInfo::playerId);
    return found == players.end() ? PlayerInfo() : *found;
}

AttackBossResponse::PlayerInfo AttackBossResponse::GetOpinionInfo() const {
    const QString self = LoggedInId();
    const auto found = std::ranges::find_if(players, [&](const PlayerInfo& row) { return row.playerId != self; });
    return found == players.end() ? PlayerInfo() : *found;
}

bool AttackBossResponseUtils::IsRoundDraw(const AttackBossResponse& round) {
    // With no rows all_of is true without running the test, so first() is never called on an empty
    // list.
    return std::ranges::all_of(round.players, [&](const AttackBossResponse::PlayerInfo& row) {
        return row.selectedCard == round.players.first().selectedCard;
    });
}

bool AttackBossResponseUtils::IsRoundLose(const AttackBossResponse& round) {
    // A missing row counts as card 0, so an absent player loses to a card of 1 or more.
    return round.GetSelfInfo().selectedCard < round.GetOpinionInfo().selectedCard;
}

int AttackBossResponseUtils::GetCardWin(const AttackBossResponse& round) {
    return GetPlayerTakeWin(round).selectedCard;
}

AttackBossResponse::PlayerInfo AttackBossResponseUtils::GetPlayerTakeWin(const AttackBossResponse& round) {
    AttackBossResponse::PlayerInfo best;
    bool isFirst = true;
    for (const AttackBossResponse::PlayerInfo& row : round.players) {
        // The first row is taken whatever its card, and later ones must be strictly higher: cards
        // 5, 9, 9 give the second row.
        if (isFirst || row.selectedCard > best.selectedCard) {
            best = row;
            isFirst = false;
        }
    }
    return best;
}

} // namespace kavo
