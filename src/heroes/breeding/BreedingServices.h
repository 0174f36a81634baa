#pragma once

#include "wallet/tokens/TokenNotices.h"

#ifndef Q_MOC_RUN
#include "heroes/record/HeroResponse.h"
#endif

namespace kavo {

/// The hero that a breeding has made.
struct BreedingHeroResponse {
    HeroResponse hero;
    KAVO_JSON(hero)
};

/// A breeding that the server has seen begin; its balance becomes the player's.
class BreedingHeroServerService : public TokenNoticeService<BreedingHeroServerService> {
public:
    BreedingHeroServerService() : TokenNoticeService(EventName::Server::BreedingHero) {}
};

/// A breeding that failed, and the balance given back.
class BreedingCancelServerService : public TokenNoticeService<BreedingCancelServerService> {
public:
    BreedingCancelServerService() : TokenNoticeService(EventName::Server::BreedingCancel) {}
};

/// Keeps the last finished breeding, and adds the new hero to the roster before anyone hears of it.
class BreedingSuccessServerService : public ServerService<BreedingSuccessServerService, BreedingHeroResponse> {
public:
    BreedingSuccessServerService() : ServerService(EventName::Server::BreedingSuccess) {}

    static inline const QString NoHero = "A breeding that names no hero";

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
