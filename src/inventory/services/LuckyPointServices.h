#pragma once

#include "net/services/ServerService.h"

namespace kavo {

struct MysteryChestInfoResponse {
    int myLuckyPoint = 0;
    /// How many land fragments the chests can still give.
    int numberRemainLandFragment = 0;
    KAVO_JSON(myLuckyPoint, numberRemainLandFragment)
};

/// Asks for the player's lucky points and for what the chests have left.
class GetMysteryChestInfoServerService
    : public ServerService<GetMysteryChestInfoServerService, MysteryChestInfoResponse> {
public:
    GetMysteryChestInfoServerService() : ServerService(EventName::Server::GetMysteryChestInfo) {}

    static void SendRequest() { Send(); }
    /// Null without data.
    static const MysteryChestInfoResponse* Data() { return Response().hasData ? &Response().data : nullptr; }
};

struct ClaimMysteryChestLuckyPointResponse {
    QString status;
    KAVO_JSON(status)
};

/// Trades the lucky points for their reward.
class ClaimMysteryChestLuckyPointServerService
    : public ServerService<ClaimMysteryChestLuckyPointServerService, ClaimMysteryChestLuckyPointResponse> {
public:
    ClaimMysteryChestLuckyPointServerService() : ServerService(EventName::Server::ClaimMysteryChestLuckyPoint) {}

    static void SendRequest() { SendAndWait(); }
};

} // namespace kavo
