#pragma once

#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

struct NumberPvpKey {
    int numberPVPKey = 0;
    KAVO_JSON(numberPVPKey)
};

/// What one PvP chest held.
struct OpenPvpChestResponse {
    int amount = 0;
    /// 0 for Pebran, else a `FragmentType`.
    int type = 0;
    KAVO_JSON(amount, type)
};

/// Opens PvP chests with keys, and counts the keys spent once the server agrees. The panels that show the rewards do
/// the crediting.
class OpenPvpBoxRewardEarnKeyServerService
    : public ServerService<OpenPvpBoxRewardEarnKeyServerService, QList<OpenPvpChestResponse>> {
public:
    OpenPvpBoxRewardEarnKeyServerService() : ServerService(EventName::Server::OpenPvpBoxRewardEarnKey) {}

    static void SendRequest(int numberPVPKey);
    /// Tells one reply from the next, so that each is credited once.
    static int ReplyNumber() { return Instance()._replies; }
    /// How many keys the last reply answered; 0 for a reply that nobody here asked for.
    static int AskedKeys() { return Instance()._asked; }

private:
    void OnReply(Reply& reply) override;
    void ForgetPlayer() override;

    SentRequests<int> _keys{APIName()};
    int _replies = 0;
    int _asked = 0;
};

/// Trades all the player's PvP keys for rewards, and credits the Pebran among them.
class ConvertPvpKeyToRewardServerService
    : public ServerService<ConvertPvpKeyToRewardServerService, QList<OpenPvpChestResponse>> {
public:
    ConvertPvpKeyToRewardServerService() : ServerService(EventName::Server::ConvertPvpKeyToReward) {}

    static void SendRequest() { SendAndWait(); }
    static const QList<OpenPvpChestResponse>& Data() { return Response().data; }
    /// Both are 0 after a refusal.
    static int TotalPebran() { return Total(true); }
    static int TotalFragment() { return Total(false); }

private:
    static int Total(bool ofPebran);
    void OnReply(Reply& reply) override;
};

} // namespace kavo
