/*
 * Runs the PvP season: it ranks players among invented rivals by gold chests, sells tickets and
 * pays prizes by rank. Rivals are not stored but rolled from the season's number whenever a board
 * is needed. When a tick reaches the season's end, TurnSeason freezes each winner's rank, pool and
 * standing in the account's seasonPrize and clears the standings. ClaimSeasonPrize later works
 * from that frozen record, not from the live board.
 */
#include "sandbox/features/Features.h"

namespace kavo::sandbox {
namespace {

// One row of the board, of the same form for a player and for a rival, so that both can be sorted
// together.
struct Contender {
    QString address;
    QString nation;
    Standing standing;
};

/// The stand-in rivals hold one gold chest less at each rank; a player goes before a rival with as many.
QList<Contender> Rivals(const World& world, int season) {
    // The label holds the season's number, which lets DescribeSeason roll last season's rivals as
    // well as this one's.
    Dice dice = world.DiceFor("season " + QString::number(season));
    QList<Contender> rivals;
    // Counting down gives a list already in order of rank: 3 rivals hold 3, 2 and 1 gold chests.
    for (int gold = world.season.rivals; gold > 0; --gold) {
        const int silver = dice.Between(gold / 3, gold);
        // The figures agree with each other: the chests add up to the first one, and the third is
        // twice that sum.
        rivals.append({world.Stranger(dice),
                       dice.Pick(rules::Nations),
                       {gold + silver, gold, 2 * (gold + silver), gold, silver}});
    }
    return rivals;
}

QList<Contender> Leaderboard(const World& world) {
    QList<Contender> board;
    for (const auto& [address, account] : world.accounts) {
        // A player who has not played this season is absent from the board, rather than last on
        // it.
        if (account.standing.games > 0) {
            board.append({address, account.nation, account.standing});
        }
    }
    board.append(Rivals(world, world.season.index));
    // The sort must be stable, and the players must be added before the rivals: together these put
    // a player ahead of a rival with equal gold.
    std::ranges::stable_sort(board, std::greater(), [](const Contender& row) { return row.standing.goldChests; });
    return board.mid(0, rules::LeaderboardRows);
}

QJsonObject RankRow(const Contender& contender, int season, int rank, int poolTickets, bool isClaimed) {
    // Season and rank make up the id, such as "4-12", and ClaimSeasonPrize compares it with the
    // rewardId that it is sent.
    return {{"id", QString("%1-%2").arg(season).arg(rank)},
            {"isClaimed", isClaimed},
            {"owner", contender.address},
            {"nation", contender.nation},
            {"rank", rank},
            {"seasonIndex", season},
            {"numberPVPWinGame", contender.standing.wins},
            {"numberPVPGame", contender.standing.games},
            {"numberPVPSpendTicket", contender.standing.ticketsSpent},
            {"totalPVPContestTicket", poolTickets},
            {"numberPVPGoldChest", contender.standing.goldChests},
            {"numberPVPSilverChest", contender.standing.silverChests},
            {"numberReceivedFreeMaterial", 0}};
}

QJsonArray RankRows(const QList<Contender>& board, int season, int poolTickets) {
    int rank = 0;
    return ToArray(board, [&](const Contender& row) { return RankRow(row, season, ++rank, poolTickets, false); });
}

// The account must hold a prize, as the optional is read unchecked. The standing comes from the
// prize because TurnSeason has cleared the account's own.
QJsonObject PrizeRecord(const Account& account) {
    const SeasonPrize& prize = *account.seasonPrize;
    return RankRow({account.address, account.nation, prize.standing}, prize.season, prize.rank, prize.poolTickets,
                   prize.isClaimed);
}

QJsonValue DescribeSeason(const Call& call) {
    const Season& season = call.world.season;
    // Last season's best are taken from the rivals alone, as the players' standings of that season
    // are no longer on a board.
    const QList<Contender> lastBest = Rivals(call.world, season.index - 1).mid(0, 3);
    // The start is reckoned back from the end, so moving the end with EndSeason moves the start
    // too.
    QJsonObject detail{{"startedTime", season.end.addDays(-rules::SeasonDays).toMSecsSinceEpoch()},
                       {"finishedTime", season.end.toMSecsSinceEpoch()},
                       {"seasonIndex", season.index},
                       {"totalSpendPVPTicket", season.ticketsSpent},
                       {"totalLastSpendPVPTicket", season.lastTicketsSpent},
                       {"lastRewards", RankRows(lastBest, season.index - 1, season.lastTicketsSpent)},
                       {"topAccounts", RankRows(Leaderboard(call.world), season.index, season.ticketsSpent)}};
    if (call.Player().seasonPrize) {
        detail["myReward"] = PrizeRecord(call.Player());
    }
    return detail;
}

QJsonValue ClaimSeasonPrize(const Call& call) {
    Account& account = call.Player();
    // The check for a prize must come first: it keeps PrizeRecord from reading an empty optional.
    Require(account.seasonPrize && call.data["rewardId"] == PrizeRecord(account).value("id"), "Reward not found");
    SeasonPrize& prize = *account.seasonPrize;
    Require(!prize.isClaimed, "This reward has already been claimed");
    prize.isClaimed = true;
    // In single precision and in this order, so that it is the very figure which the client shows.
    const float amount = static_cast<float>(rules::RateOfRank(rules::SeasonPrizes, prize.rank)) *
                         static_cast<float>(prize.poolTickets) * rules::SeasonPoolShare * rules::TicketPrice;
    // The fraction is dropped, and the sum joins the account's list of rewards.
    account.rewards.append({call.world.Now(), static_cast<int>(amount), "PVP_SEASON"});
    return PrizeRecord(account);
}

QJsonValue BuyPvpTickets(const Call& call) {
    Account& account = call.Player();
    const int count = call.data["numberPVPTicket"].toInt();
    // A count that is missing or not a number reads as 0 and is refused here.
    Require(count > 0, "Invalid number of tickets");
    // Widened before the multiplication: 3,000,000 tickets at 1,000 each would not fit in an int.
    account.SpendPebran(qint64{count} * rules::TicketPrice);
    account.tickets += count;
    return "Tickets bought successfully";
}

void TurnSeason(World& world, const Elapsed& elapsed) {
    Season& season = world.season;
    if (elapsed.to < season.end) {
        return;
    }
    // Must be taken before the loop, which clears the standings one account after another.
    const QList<Contender> board = Leaderboard(world);
    for (auto& [address, account] : world.accounts) {
        const auto row = std::ranges::find(board, address, &Contender::address);
        const int rank = static_cast<int>(row - board.begin()) + 1;
        // A prize of an earlier season is dropped here, claimed or not.
        account.seasonPrize.reset();
        // For a player who is not on the board, row is the end and the rank means nothing, so that
        // is tested first.
        if (row != board.end() && rules::RateOfRank(rules::SeasonPrizes, rank) > 0) {
            // Copies the standing and the pool before they are reset below, and the season's index
            // before it goes up.
            account.seasonPrize = SeasonPrize{season.index, rank, season.ticketsSpent, account.standing};
        }
        account.standing = {};
    }
    ++season.index;
    // Counted from this tick and not from the old end, so a long pause closes one season rather
    // than several.
    season.end = elapsed.to.addDays(rules::SeasonDays);
    season.lastTicketsSpent = std::exchange(season.ticketsSpent, 0);
}

void EndSeason(const Order& order) {
    // Only moves the end; TurnSeason closes the season at the first tick that reaches it. Without
    // an amount, that is the next tick.
    order.world.season.end = order.world.Now().addSecs(order.Amount(0, 0));
}

void PlaceOnLeaderboard(const Order& order) {
    const int rank = order.Amount(0);
    Require(rank <= rules::LeaderboardRows, "the leaderboard is not that long");
    // Gives the gold of the rival at that rank, whom the player then precedes. With 500 rows, rank
    // 3 means 498, behind the rivals with 500 and 499. Rank 0 leaves no games, so the player is
    // not listed.
    const int gold = rank == 0 ? 0 : rules::LeaderboardRows - rank + 1;
    order.Player().standing = {gold + gold / 2, gold, 3 * gold, gold, gold / 2};
    // The gold above fits only a full set of rivals, one for each row.
    order.world.season.rivals = rules::LeaderboardRows;
}

void GrantSeasonPrize(const Order& order) {
    const int rank = order.Amount(0);
    Require(rules::RateOfRank(rules::SeasonPrizes, rank) > 0, "that rank wins no prize");
    const Season& season = order.world.season;
    // Replaces any prize that the player holds. The pool is last season's, so the prize is worth 0
    // if no tickets were spent then.
    order.Player().seasonPrize = SeasonPrize{season.index - 1, rank, season.lastTicketsSpent, {}};
}

} // namespace

void AddSeason(Routes& routes) {
    routes.commands.insert({{"GET_PVP_CONTEST_DETAIL", DescribeSeason},
                            {"OPEN_PVP_BOX_REWARD_LEADERBOARD", ClaimSeasonPrize},
                            {"BUY_PVP_TICKET", BuyPvpTickets}});
    routes.ticks.append(TurnSeason);
    routes.console.append({{"season-end [SECONDS]", "end the PvP season now, or that much later", EndSeason},
                           {"rank RANK", "place the player among 500 rivals; 0 is absent", PlaceOnLeaderboard},
                           {"prize RANK", "owe the player last season's prize of that rank", GrantSeasonPrize}});
}

} // namespace kavo::sandbox
