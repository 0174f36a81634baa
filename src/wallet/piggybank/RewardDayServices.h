#pragma once

#include "engine/text/Format.h"
#include "net/services/ClientService.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Names one day of the piggy bank.
struct FormattedDataRequest {
    QString date;
    KAVO_JSON(date)

    static QString GetFormattedDataRequest(int day, int month, int year) {
        return Format("{0}-{1}-{2}", day, month, year);
    }
};

/// One locked reward.
struct RewardHistorySourceResponse {
    /// "dd-MM-yyyy HH:mm:ss".
    QString date;
    double amount = 0;
    bool isClaimed = false;
    /// Where it was won, such as "PVE".
    QString type;
    KAVO_JSON(date, amount, isClaimed, type)
};

/// The client's own copy of a day's rewards.
struct GetRewardHistoryByDateClientData {
    using RewardHistorySourceClientData = RewardHistorySourceResponse;

    QList<RewardHistorySourceClientData> rewardHistorySources;

    void SetDataFromResponse(const QList<RewardHistorySourceResponse>& sources) { rewardHistorySources = sources; }
};

/// Loads the single rewards of one day.
class GetRewardHistoryByDateServerService
    : public ServerService<GetRewardHistoryByDateServerService, QList<RewardHistorySourceResponse>> {
public:
    GetRewardHistoryByDateServerService() : ServerService(EventName::Server::GetRewardHistoryByDate) {}

    static void SendRequest(const QString& dateKey) { SendAndWait(FormattedDataRequest{dateKey}); }

private:
    void OnReply(Reply&) override { EndWait(); }
};

/// Claims one day. The reply is the amount, which `PEBRANToken` adds to the balance.
class ClaimRewardByDateServerService : public ServerService<ClaimRewardByDateServerService, int> {
public:
    ClaimRewardByDateServerService() : ServerService(EventName::Server::ClaimRewardByDate) {}

    static void SendRequest(const QString& dateKey) { SendAndWait(FormattedDataRequest{dateKey}); }

private:
    void OnReply(Reply&) override { EndWait(); }
};

/// Which day's rewards the player has opened.
struct ViewRewardDateDetailRequest {
    QString dateKey;
    /// The place of that day's row among its siblings.
    int siblingIndex = 0;
};

/// Tells the day rows which of them is open.
class ViewRewardDateDetailClientService
    : public ClientService<ViewRewardDateDetailClientService, ViewRewardDateDetailRequest> {
public:
    ViewRewardDateDetailClientService() : ClientService(EventName::PlayerEvent::ViewRewardDateDetail) {}
};

} // namespace kavo
