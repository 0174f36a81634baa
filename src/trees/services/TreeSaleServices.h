#pragma once

#include "engine/json/Record.h"
#include "engine/time/Scheduler.h"

#include <QDateTime>

namespace kavo {

/// When the sale starts, when its white-list phase ends, and when the sale itself does.
struct SetTime {
    QString start;
    QString whitelist;
    QString end;
    KAVO_JSON(start, whitelist, end)
};

/// The tree sale as one wallet sees it.
struct CheckWhiteListBuyTreeResponse {
    /// The wallet may buy during the white-list phase.
    bool canOpen = false;
    QString info;
    SetTime time;
    KAVO_JSON(Key("can_open", canOpen), info, time)

    /// Whole seconds from the server's present time to a date, negative for a past one; none for an unreadable text.
    static std::optional<qint64> GetCountdown(const QString& timer);
    std::optional<qint64> GetStartTimeCountdown() const { return GetCountdown(time.start); }
    std::optional<qint64> GetWhiteListCountdown() const { return GetCountdown(time.whitelist); }
    std::optional<qint64> GetEndTimeCountdown() const { return GetCountdown(time.end); }
};

/// Asks the REST API about the sale, either for its times or for the stage that the player may enter.
class CheckWhiteListBuyTreeService : QObject {
public:
    CheckWhiteListBuyTreeService();

    /// None before an answer, and after one that could not be read.
    static const std::optional<CheckWhiteListBuyTreeResponse>& Response();
    static void SendRequest(bool isCheckWhitelist, std::optional<QString> address = {});
    static void OnResponse(const QByteArray& message, bool isCheckWhitelist);

    /// What the player is told when the stage that a tap asked for cannot be known.
    static inline const QString Unreadable = "The sale could not be read. Please try again later.";

private:
    std::optional<CheckWhiteListBuyTreeResponse> _response;
};

struct CheckRemainingTreesResponse {
    int remainingTree = 0;
    KAVO_JSON(remainingTree)
};

/// Asks the REST API how many trees are left, and publishes the number.
class CheckRemainingTreesService {
public:
    static const std::optional<CheckRemainingTreesResponse>& Response();
    /// An unreadable answer is asked for again a few times, and then the player is told, as for a failed request.
    static void SendRequest();
    static bool IsAsking();
    /// Answers whether the message could be read.
    static bool OnResponse(const QByteArray& message);

private:
    static Routine AskUntilReadable();

    std::optional<CheckRemainingTreesResponse> _response;
    Job _asking;
};

} // namespace kavo
