/*
 * Runs a lottery whose cycles are counted in whole steps of cycleSeconds from the Unix epoch.
 * Tickets that players buy gather in world.lottery.tickets until a tick crosses a cycle boundary;
 * HoldDraw then moves them into a draw, stores it under its cycle number and pays the winners. A
 * finished cycle without a stored draw gets one the first time it is asked for, so commands that
 * only seem to read can add to world.lottery.draws. The console orders change or replace the last
 * finished draw and pay again.
 */
#include "sandbox/features/Features.h"
#include "sandbox/model/LogRows.h"

namespace kavo::sandbox {
namespace {

// Taken from the last tier of the prize table, so that the list of daily winners ends where the
// prizes do.
constexpr int DailyWinners = rules::LotteryPrizes.back().last;
constexpr int CyclesInTheLog = 7;

// Whole division numbers the cycles: with cycles of 86400 seconds, second 90000 falls in cycle 1.
// The cycle length must not be zero.
qint64 CycleAt(const World& world, const QDateTime& time) {
    return time.toSecsSinceEpoch() / world.lottery.cycleSeconds;
}

// A cycle is drawn at its end, which is the first second of the next one: cycle 1 of 86400 seconds
// is drawn at 172800.
QDateTime DrawTime(const World& world, qint64 cycle) {
    return QDateTime::fromSecsSinceEpoch((cycle + 1) * world.lottery.cycleSeconds, Qt::UTC);
}

// The strangers' tickets count in full from the start of a cycle; only the players' part grows.
int TicketsSold(const Lottery& lottery) {
    return lottery.strangersTickets + static_cast<int>(lottery.tickets.size());
}

/// In single precision, so that it is the very figure which the client shows.
int LotteryPrize(const World& world, const Draw& draw, bool isJackpot, int rank) {
    // Half of the takings, rounded down: 3 tickets at 5 each bring in 15 and make a pool of 7.
    const int pool = rules::LotteryPrice * draw.ticketsSold / 2;
    const auto rate = static_cast<float>(rules::RateOfRank(rules::LotteryPrizes, rank));
    // The jackpot is the world's present figure, whatever the rank or the pool. A daily prize
    // loses its fraction: a rate of 0.1 on a pool of 55 pays 5.
    return isJackpot ? world.lottery.jackpot : static_cast<int>(rate * static_cast<float>(pool));
}

// Takes the players' tickets by value, since it may move them into the drum. The dice are labelled
// with the cycle rather than taken from world.dice, so making a draw late does not disturb the
// world's other rolls.
Draw MakeDraw(const World& world, qint64 cycle, QList<Ticket> playersTickets) {
    Dice dice = world.DiceFor("draw " + QString::number(cycle));
    QList<Ticket> drum;
    for (int i = 0; i < world.lottery.strangersTickets; ++i) {
        // The braces fix the order of evaluation, so the owner is rolled before the hero. The
        // strangers' heroes go through the elements in turn, from 1 to rules::Elements.
        drum.append({world.Stranger(dice), Hero::Random(dice, 1 + i % rules::Elements, 1, 1, 1).Id()});
    }
    // Without favour, the players' tickets are shuffled among the others and playersTickets is
    // left empty. With favour, they stay out of the drum and later head the daily list.
    if (!world.lottery.favoursPlayers) {
        drum.append(std::exchange(playersTickets, {}));
    }
    dice.Shuffle(drum);
    // The sum counts each ticket once in either case: 10 strangers and 2 players give 12 + 0 or 10
    // + 2. The first ticket of the drum takes the jackpot and is left out of the daily list. A
    // favoured player's ticket is not in the drum, so it can win a daily prize but not the
    // jackpot. An empty drum gives an empty jackpot list.
    return {static_cast<int>(drum.size() + playersTickets.size()), drum.mid(0, 1),
            (playersTickets + drum.mid(1)).mid(0, DailyWinners)};
}

// Makes a missing draw with strangers only, and pays nobody for it. The draw is stored, so later
// requests see the same winners, and a change through the returned reference lasts.
Draw& PastDraw(World& world, qint64 cycle) {
    if (!world.lottery.draws.contains(cycle)) {
        world.lottery.draws[cycle] = MakeDraw(world, cycle, {});
    }
    return world.lottery.draws[cycle];
}

// Ranks start at 1, and the caller must make sure that the draw has that rank; the jackpot has
// only rank 1.
void PayWinner(World& world, qint64 cycle, bool isJackpot, int rank) {
    const Draw& draw = PastDraw(world, cycle);
    const Ticket& ticket = (isJackpot ? draw.jackpot : draw.daily).at(rank - 1);
    Account* winner = world.FindPlayer(ticket.owner);
    // Strangers win too, but a winner without an account has nowhere to receive a prize.
    if (!winner) {
        return;
    }
    // Worked out once, so that the reward, the log row and the message name the same sum.
    const int prize = LotteryPrize(world, draw, isJackpot, rank);
    winner->rewards.append({world.Now(), prize, "LOTTERY"});
    winner->logs.lottery.append(LotteryRow(DrawTime(world, cycle), ticket.owner, ticket.number, isJackpot, prize));
    world.Push(ticket.owner, "WIN_LOTTERY",
               QJsonObject{{"luckyNumber", ticket.number},
                           {"type", isJackpot ? "JACKPOT" : "DAILY"},
                           {"rewardPBRToken", prize},
                           {"winOrder", rank}});
}

void HoldDraw(World& world, qint64 cycle) {
    // The exchange empties the sale for the next cycle. The draw must be stored before PayWinner
    // runs, as that looks it up through PastDraw, which would otherwise make one without the
    // players' tickets.
    const Draw& draw = world.lottery.draws[cycle] = MakeDraw(world, cycle, std::exchange(world.lottery.tickets, {}));
    if (!draw.jackpot.isEmpty()) {
        PayWinner(world, cycle, true, 1);
    }
    for (int rank = 1; rank <= draw.daily.size(); ++rank) {
        PayWinner(world, cycle, false, rank);
    }
}

// The tickets belong to the cycle in which the step began, so that is the one drawn. A step over
// several boundaries still holds one draw; PastDraw fills in the others when they are asked for.
void DrawWhenDue(World& world, const Elapsed& elapsed) {
    if (elapsed.Boundaries(world.lottery.cycleSeconds) > 0) {
        HoldDraw(world, CycleAt(world, elapsed.from));
    }
}

// Knows only the players' tickets of the running cycle, because the strangers' numbers are not
// rolled until the draw.
bool IsSold(const Lottery& lottery, qint64 number) {
    return std::ranges::count(lottery.tickets, number, &Ticket::number) > 0;
}

QJsonValue BuyLotteryTickets(const Call& call) {
    Account& account = call.Player();
    Lottery& lottery = call.world.lottery;
    const QDateTime now = call.world.Now();
    const QList<qint64> numbers = ToIds(call.data["heroIds"]);
    // The comparison is strict: with closedSeconds at 600, a purchase exactly 600 seconds before
    // the draw is refused.
    Require(now.secsTo(DrawTime(call.world, CycleAt(call.world, now))) > lottery.closedSeconds,
            "Ticket sales are closed until the draw");
    Require(!numbers.isEmpty(), "Choose at least one ticket");
    for (const qint64 number : numbers) {
        Require(account.Owns(number), "Hero not found");
        // The count catches a number sent twice in one request, which IsSold cannot see because no
        // ticket has been added yet.
        Require(!IsSold(lottery, number) && numbers.count(number) == 1, "That ticket is already sold");
    }
    // Payment comes after all the checks and before the first ticket is added, so a refused number
    // costs nothing.
    account.SpendPebran(numbers.size() * rules::LotteryPrice);
    for (const qint64 number : numbers) {
        lottery.tickets.append({account.address, number});
    }
    return "Tickets bought successfully";
}

QJsonValue ListOwnTickets(const Call& call) {
    const QString address = call.Player().address;
    QJsonArray rows;
    for (const Ticket& ticket : std::as_const(call.world.lottery.tickets)) {
        if (ticket.owner == address) {
            // The time is that of the request, not of the purchase. A winOrder of 0 means not
            // drawn, as real ranks start at 1.
            rows.append(QJsonObject{{"owner", address},
                                    {"luckyNumber", ticket.number},
                                    {"updatedTime", ServerTime(call.world.Now())},
                                    {"winOrder", 0}});
        }
    }
    return rows;
}

QJsonValue ListSoldNumbers(const Call& call) {
    QList<qint64> numbers = ToIds(call.data["heroIds"]);
    // Leaves the numbers that are already taken, so an empty answer means that all those asked
    // about are free.
    numbers.removeIf([&](qint64 number) { return !IsSold(call.world.lottery, number); });
    return ToArray(numbers);
}

QJsonValue DescribeLottery(const Call& call) {
    const Lottery& lottery = call.world.lottery;
    const int today = TicketsSold(lottery);
    // The six other days are reckoned from the strangers alone: 100 of their tickets and 3 of the
    // players' give 103 today and 703 for the week.
    const int week = today + 6 * lottery.strangersTickets;
    return QJsonObject{{"totalSoldTicketOfDay", today},
                       {"poolRewardPBRLotteryOfDay", today * rules::LotteryPrice / 2},
                       {"totalSoldTicketOfWeek", week},
                       {"poolRewardPBRLotteryOfWeek", week * rules::LotteryPrice / 2},
                       {"poolRewardPBRJackpot", lottery.jackpot + today * rules::LotteryPrice / 5}};
}

QJsonValue DescribeDraw(const Call& call) {
    // Read as UTC from the start: the host's zone may have no such hour.
    const QDateTime time = QDateTime::fromString(call.data["time"].toString() + " Z", "dd-MM-yyyy HH:mm:ss t");
    Require(time.isValid(), "Invalid time");
    const qint64 cycle = CycleAt(call.world, time);
    const bool isJackpot = call.data["type"] == "JACKPOT";
    // A cycle that is still running or yet to come gets an empty draw, so that asking early does
    // not store a result for it.
    const Draw draw = cycle < CycleAt(call.world, call.world.Now()) ? PastDraw(call.world, cycle) : Draw();
    int rank = 0;
    const QJsonArray winners = ToArray(isJackpot ? draw.jackpot : draw.daily, [&](const Ticket& ticket) {
        return QJsonObject{
            {"owner", ticket.owner}, {"luckyNumber", ticket.number}, {"winOrder", ++rank}, {"isJackpot", isJackpot}};
    });
    return QJsonObject{{"time", ServerTime(time)}, {"numberTicket", draw.ticketsSold}, {"winTickets", winners}};
}

QJsonValue ListLotteryWins(const Call& call) {
    World& world = call.world;
    const bool isJackpot = call.data["type"] == "JACKPOT";
    QJsonArray rows;
    // A player's own wins come from the account's log, which PayWinner fills; the general list
    // below is rebuilt from the draws.
    if (call.data["isOwner"].toBool()) {
        for (const QJsonValue row : std::as_const(call.Player().logs.lottery)) {
            if (row["lotteryType"] == call.data["type"]) {
                rows.append(row);
            }
        }
        return rows;
    }
    const qint64 current = CycleAt(world, world.Now());
    // Covers the finished cycles, oldest first, and leaves out the running one: if that is 20, the
    // list goes from 13 to 19.
    for (qint64 cycle = current - CyclesInTheLog; cycle < current; ++cycle) {
        const Draw& draw = PastDraw(world, cycle);
        int rank = 0;
        for (const Ticket& ticket : isJackpot ? draw.jackpot : draw.daily) {
            rows.append(LotteryRow(DrawTime(world, cycle), ticket.owner, ticket.number, isJackpot,
                                   LotteryPrize(world, draw, isJackpot, ++rank)));
        }
    }
    return rows;
}

void WinLastDraw(const Order& order) {
    World& world = order.world;
    const Account& account = order.Player();
    const bool isJackpot = order.words.contains("jackpot");
    const int rank = isJackpot ? 1 : order.Amount(0, 1);
    const qint64 cycle = CycleAt(world, world.Now()) - 1;
    Draw& draw = PastDraw(world, cycle);
    QList<Ticket>& winners = isJackpot ? draw.jackpot : draw.daily;
    Require(rank >= 1 && rank <= winners.size(), "the last draw has no such rank");
    // Also keeps the remainder below from dividing by zero.
    Require(!account.heroes.isEmpty(), "a ticket needs a hero");
    // Overwrites the winner in the stored draw, which PayWinner then reads. Ranks go round the
    // player's heroes: with 3 heroes, rank 5 takes the one at index 1.
    winners[rank - 1] = {account.address, account.heroes[(rank - 1) % account.heroes.size()].Id()};
    PayWinner(world, cycle, isJackpot, rank);
}

// Replaces the draw of the last finished cycle, using up the tickets of the running one, and pays
// its winners even if that cycle was paid before.
void DrawNow(const Order& order) {
    HoldDraw(order.world, CycleAt(order.world, order.world.Now()) - 1);
}

} // namespace

void AddLottery(Routes& routes) {
    routes.commands.insert({{"BUY_LOTTERY_TICKET", BuyLotteryTickets},
                            {"GET_MY_CURRENT_LOTTERY_TICKET", ListOwnTickets},
                            {"CHECK_EXIST_CURRENT_LOTTERY_LUCKY_NUMBER", ListSoldNumbers},
                            {"GET_LOTTERY_DETAIL", DescribeLottery},
                            {"GET_LOTTERY_RESULT", DescribeDraw},
                            {"GET_LOG_LOTTERY", ListLotteryWins}});
    routes.ticks.append(DrawWhenDue);
    routes.console.append({{"win [RANK|jackpot]", "make the player a winner of the last draw", WinLastDraw},
                           {"draw", "hold the last draw again, with the tickets sold since", DrawNow}});
}

} // namespace kavo::sandbox
