/*
 * Handles the player's money for three kinds of caller: commands of the game client, queries by
 * path, and console orders. Battle rewards stay locked in account.rewards until ClaimDay moves
 * those of one day into account.pebran. Deposit and Withdraw move Pebran between that balance and
 * account.wallet, log a row and push the new balance. A notice carries the balance at the moment
 * of the push, so the account must be changed first.
 */
#include "sandbox/features/Features.h"
#include "sandbox/model/LogRows.h"

namespace kavo::sandbox {
namespace {

// The same text goes out in the lists and is compared with the date that a request sends, so the
// three reward handlers have to share this format.
QString DayKey(QDate day) {
    return day.toString("dd-MM-yyyy");
}

QJsonValue ListRewardDays(const Call& call) {
    // Keyed by day and claim state, which sorts the rows by date and keeps claimed and open
    // amounts apart: open rewards of 30 and 20 on one day make one row of 50.
    std::map<std::pair<QDate, bool>, int> totals;
    for (const LockedReward& reward : std::as_const(call.Player().rewards)) {
        totals[{reward.time.date(), reward.isClaimed}] += reward.amount;
    }
    return ToArray(totals, [](const auto& total) {
        const auto& [day, isClaimed] = total.first;
        return QJsonObject{{"date", DayKey(day)},
                           {"amount", total.second},
                           {"isClaimed", isClaimed},
                           {"allowedClaimDate", DayKey(day.addDays(rules::RewardLockDays))}};
    });
}

QJsonValue ListRewardsOfDay(const Call& call) {
    QJsonArray sources;
    for (const LockedReward& reward : std::as_const(call.Player().rewards)) {
        if (call.data["date"] == DayKey(reward.time.date())) {
            sources.append(QJsonObject{{"date", reward.time.toString("dd-MM-yyyy HH:mm:ss")},
                                       {"amount", reward.amount},
                                       {"isClaimed", reward.isClaimed},
                                       {"type", reward.source}});
        }
    }
    return sources;
}

QJsonValue ClaimDay(const Call& call) {
    Account& account = call.Player();
    int total = 0;
    for (LockedReward& reward : account.rewards) {
        if (!reward.isClaimed && call.data["date"] == DayKey(reward.time.date())) {
            // daysTo counts calendar days and ignores the time of day, so all rewards of one date
            // unlock together, and a refusal comes before any is marked. With a lock of 2 days,
            // one from 23:00 on the 1st can be claimed from 00:00 on the 3rd.
            Require(reward.time.daysTo(call.world.Now()) >= rules::RewardLockDays, "This reward is still locked");
            reward.isClaimed = true;
            total += reward.amount;
        }
    }
    // This also refuses a date without rewards and one that was claimed before.
    Require(total > 0, "Nothing to claim");
    account.pebran += total;
    return total;
}

QJsonValue ListTransfers(const Call& call) {
    return call.Player().logs.transfers;
}

const Account& Asker(World& world, const QUrlQuery& query) {
    const Account* account = world.FindPlayer(query.queryItemValue("address", QUrl::FullyDecoded));
    Require(account, "Unknown address");
    return *account;
}

QJsonObject WithdrawFee(World& world, const QUrlQuery& query) {
    return {{"error_code", 0}, {"data", QJsonObject{{"fee", Asker(world, query).withdrawFee}}}};
}

QJsonObject CanWithdraw(World& world, const QUrlQuery& query) {
    return {{"error_code", 0}, {"result", Asker(world, query).canWithdraw}};
}

void TellBalance(const Order& order, const QString& notice) {
    order.world.Push(order.Player().address, notice, QJsonObject{{"pbrToken", order.Player().pebran}});
}

// Logs the amount as ordered, before any fee.
void RecordTransfer(const Order& order, const QString& type, TransferStatus status) {
    order.Player().logs.transfers.append(
        TransferRow(order.world.Now(), order.world.dice.Hex(16), type, order.Amount(0), status));
}

void Deposit(const Order& order) {
    Account& account = order.Player();
    const int amount = order.Amount(0);
    Require(amount <= account.wallet.pebran, "the wallet holds less than that");
    account.wallet.pebran -= amount;
    account.pebran += amount;
    RecordTransfer(order, "DEPOSIT", TransferStatus::Success);
    TellBalance(order, "DEPOSIT_TOKEN");
}

void Withdraw(const Order& order) {
    Account& account = order.Player();
    const int amount = order.Amount(0);
    account.SpendPebran(amount);
    // The lowered balance is told at once. A cancelled withdrawal gives the amount back and tells
    // the balance again: 500 goes to 400 and back to 500 for an amount of 100.
    TellBalance(order, "WITH_DRAW_TOKEN");
    if (order.words.contains("cancel")) {
        account.pebran += amount;
        RecordTransfer(order, "WITH_DRAW", TransferStatus::Cancel);
        TellBalance(order, "WITH_DRAW_TOKEN_CANCEL");
        return;
    }
    // The account pays the full amount and the wallet gets it less the fee: 200 at a fee of 0.05
    // arrive as 190.
    const qint64 paid = qRound64(amount * (1 - account.withdrawFee));
    account.wallet.pebran += paid;
    // ReadContract answers totalClaimed from this sum.
    account.wallet.totalClaimed += paid;
    RecordTransfer(order, "WITH_DRAW", TransferStatus::Success);
    TellBalance(order, "WITH_DRAW_TOKEN_SUCCESS");
}

void SetWithdrawFee(const Order& order) {
    bool isNumber = false;
    // A missing word fails to convert and is refused like any other text that is not a number.
    const double fee = order.words.value(0).toDouble(&isNumber);
    Require(isNumber && fee >= 0, "the fee is a fraction, such as 0.05");
    order.Player().withdrawFee = fee;
}

void HoldWithdrawals(const Order& order) {
    // Without a word withdrawals are held; `off` ends the hold.
    order.Player().canWithdraw = order.words.value(0) == "off";
}

void SetPebran(const Order& order) {
    order.Player().pebran = order.Amount(0);
    TellBalance(order, "TOKEN_HAS_CHANGED");
}

void SetWalletToken(const Order& order) {
    Wallet& wallet = order.Player().wallet;
    // The pointers lead into the account's own wallet, so the assignment below changes it
    // directly. An unknown name gives null and has to be refused before that.
    const QMap<QString, qint64*> tokens{
        {"pebran", &wallet.pebran}, {"kavo", &wallet.kavo}, {"solix", &wallet.solix}, {"busd", &wallet.busd}};
    qint64* token = tokens.value(order.words.value(0).toLower());
    Require(token != nullptr, "the tokens of a wallet are pebran, kavo, solix and busd");
    *token = order.Amount(1);
}

// No notice names these two: the client reads them from its next login.
void SetVeko(const Order& order) {
    order.Player().veko = order.Amount(0);
}

void SetTickets(const Order& order) {
    order.Player().tickets = order.Amount(0);
}

} // namespace

void AddBank(Routes& routes) {
    routes.commands.insert({{"GET_REWARD_HISTORY_ALL", ListRewardDays},
                            {"GET_REWARD_HISTORY_BY_DATE", ListRewardsOfDay},
                            {"CLAIM_REWARD_BY_DATE", ClaimDay},
                            {"GET_TRANSACTION_HISTORY", ListTransfers}});
    routes.paths.insert({{"/player/get-with-draw-fee", WithdrawFee}, {"/player/can-claim-pbr-token", CanWithdraw}});
    routes.console.append(
        {{"deposit AMOUNT", "move Pebran from the wallet into the game", Deposit},
         {"withdraw AMOUNT [cancel]", "move Pebran out to the wallet, or fail to", Withdraw},
         {"fee FRACTION", "set the withdraw fee, 1 being the whole amount", SetWithdrawFee},
         {"hold-withdrawals [off]", "refuse the player's withdrawals, or allow them again", HoldWithdrawals},
         {"pebran AMOUNT", "set the Pebran balance", SetPebran},
         {"wallet pebran|kavo|solix|busd AMOUNT", "set a token of the wallet, which the client reads", SetWalletToken},
         {"veko AMOUNT", "set the VeKo balance, which the client learns at its next login", SetVeko},
         {"tickets AMOUNT", "set the PvP tickets, which the client learns at its next login", SetTickets}});
}

} // namespace kavo::sandbox
