/*
 * Builds the JSON rows that an account's logs hold, one function for each kind of log, with
 * ItemRow for the pairs of type and number nested in them. Transfers format their time with
 * ServerTime, the other logs with LogTime.
 */
#pragma once

#include "sandbox/Wire.h"

namespace kavo::sandbox {

// Sent as a number, so the order matters: Success is 2 and Cancel is 3.
enum class TransferStatus { Pending = 1, Success, Cancel };

inline QJsonObject ItemRow(int type, int number) {
    return {{"type", type}, {"number", number}};
}

inline QJsonObject TransferRow(const QDateTime& time, const QString& id, const QString& type, int quantity,
                               TransferStatus status) {
    return {{"createdTime", ServerTime(time)},
            {"id", id},
            {"type", type},
            {"quantity", QString::number(quantity)},
            {"status", static_cast<int>(status)}};
}

/// A `material` of 0 stands for none.
inline QJsonObject BattleRow(const QDateTime& time, int stake, bool isWin, int pebran, int material) {
    QJsonObject row{{"time", LogTime(time)}, {"numberTicket", stake}, {"isWin", isWin}, {"pbrToken", pebran}};
    // Without a material the key is left out, not sent as 0.
    if (material != 0) {
        row["material"] = ItemRow(material, 1);
    }
    return row;
}

inline QJsonObject ChestRow(const QDateTime& time, int chests, const QJsonArray& rewards) {
    return {{"time", LogTime(time)}, {"numberChest", chests}, {"rewards", rewards}};
}

inline QJsonObject LotteryRow(const QDateTime& time, const QString& address, qint64 number, bool isJackpot, int prize) {
    return {{"time", LogTime(time)},
            {"address", address},
            {"luckyNumber", number},
            {"lotteryType", isJackpot ? "JACKPOT" : "DAILY"},
            {"rewardPBRToken", prize}};
}

} // namespace kavo::sandbox
