#pragma once

#include "heroes/roster/IModifyHeroesServices.h"
#include "net/services/ServerService.h"
#include "wallet/tokens/ITokenHasChangedService.h"

namespace kavo {

/// What the server tells of a fusion that it has seen begin, or fail.
struct FusionHeroResponse {
    /// The Pebran balance after the movement.
    std::optional<qint64> pbrToken;
    qint64 mainHeroId = 0;
    qint64 supportHeroId = 0;
    KAVO_JSON(pbrToken, mainHeroId, supportHeroId)

    /// The present balance when the notice names none.
    int NewBalance() const;
};

struct FusionCancelResponse : FusionHeroResponse {};

/// A finished fusion: the main hero as it is now, the body parts that rose, and the support that was used up.
struct FusionSuccessResponse {
    std::optional<qint64> pbrToken;
    /// `BodyPartIndex` values.
    QList<int> bodyPartLevelUp;
    HeroResponse mainHero;
    qint64 supportHeroId = 0;
    KAVO_JSON(pbrToken, bodyPartLevelUp, mainHero, supportHeroId)
};

/// Keeps one fusion notice, whose balance becomes the player's.
template <class Self, class Record>
class FusionNoticeService : public ServerService<Self, Record, NoPlayerState, ITokenHasChangedService> {
public:
    int GetNewPebran() const override { return Self::Response().data.NewBalance(); }

protected:
    using ServerService<Self, Record, NoPlayerState, ITokenHasChangedService>::ServerService;
};

class FusionHeroServerService : public FusionNoticeService<FusionHeroServerService, FusionHeroResponse> {
public:
    FusionHeroServerService() : FusionNoticeService(EventName::Server::FusionHero) {}
};

class FusionCancelServerService : public FusionNoticeService<FusionCancelServerService, FusionCancelResponse> {
public:
    FusionCancelServerService() : FusionNoticeService(EventName::Server::FusionCancel) {}
};

/// Keeps the last finished fusion, whose heroes replace the roster's.
class FusionSuccessServerService : public ServerService<FusionSuccessServerService, FusionSuccessResponse,
                                                        NoPlayerState, ITokenHasChangedService, IModifyHeroesServices> {
public:
    FusionSuccessServerService() : ServerService(EventName::Server::FusionSuccess) {}

    static inline const QString NoHero = "A fusion that names no hero";

    int GetNewPebran() const override;
    /// The fused hero, and the support burned; none after a refusal.
    HeroList GetModifiedHero() const override;

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
