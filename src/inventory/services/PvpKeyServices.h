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

/// The keys of the player's openings that are on their way, and how many the last reply answered.
struct PvpChestsAsked {
    explicit PvpChestsAsked(const QString& command) : keys(command) {}

    SentRequests<int> keys;
    int asked = 0;
};

/// Tells one reply from the next for the whole run, so that a panel never takes a later one for one that it paid.
struct PvpChestReplies {
    int replies = 0;
};

/// Opens PvP chests with keys, and counts the keys spent once the server agrees. The panels that show the rewards do
/// the crediting.
class OpenPvpBoxRewardEarnKeyServerService
    : public ServerService<OpenPvpBoxRewardEarnKeyServerService, QList<OpenPvpChestResponse>, PvpChestsAsked,
                           PvpChestReplies> {
public:
    OpenPvpBoxRewardEarnKeyServerService() : ServerService(EventName::Server::OpenPvpBoxRewardEarnKey) {}

    static void SendRequest(int numberPVPKey);
    /// Tells one reply from the next, so that each is credited once.
    static int ReplyNumber() { return Instance().replies; }
    /// How many keys the last reply answered; 0 for a reply that nobody here asked for.
    static int AskedKeys() { return Instance().ThisPlayer().asked; }

private:
    void OnReply(Reply& reply) override;
    void ForgetPlayer() override;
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
