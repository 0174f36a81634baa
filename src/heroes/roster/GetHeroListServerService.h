#pragma once

#include "battle/BattleMode.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/record/TeamSlots.h"
#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

struct GetListByBattleMode {
    GameMode gameMode{};
    KAVO_JSON(gameMode)
};

/// The states of the heroes that the player gets to see.
struct HeroStateShowInClientConfig {
    QList<HeroState> heroStateShowInClient{HeroState::Free, HeroState::Bought, HeroState::Breeding,
                                           HeroState::ActiveTree};
};

/// The player's heroes as the roster holds them.
struct HeldRoster {
    struct Asked {
        BattleMode mode;
        bool waits;
    };

    explicit HeldRoster(const QString& command) : asked(command) {}

    std::optional<HeroList> full;
    HeroList displayed;
    HeroIds displayedIds;
    QHash<qint64, qsizetype> places;
    HeroList team;
    BattleMode battleMode = BattleMode::PvP;
    /// The mode of the heroes held, which is what "BattleMode" is published as.
    BattleMode heldMode = BattleMode::PvP;
    SentRequests<Asked> asked;
    /// The ids of the team that the server last reported or was last sent, without empty slots; none while that is
    /// unknown, as after a refusal.
    std::optional<HeroIds> serverTeam;
};

/// The roster: asks for the player's heroes and keeps them. Every local edit is published as "GET_LIST_HERO", as a
/// reply is. Unless it says otherwise, a query is about the displayed heroes, and one by id costs a single look-up.
class GetHeroListServerService
    : public ServerService<GetHeroListServerService, HeroList, HeldRoster, HeroStateShowInClientConfig>,
      public TeamSlots {
public:
    static constexpr int PvpLevel = 8;
    static constexpr int PvpStar = 1;

    GetHeroListServerService() : ServerService(EventName::Server::GetListHero) {}

    static void SendRequest(GameMode mode);
    /// Asks for the roster of another mode behind the wait panel, so that nothing is edited until it comes.
    static void SwitchMode(GameMode mode);
    const HeroList& DeserializeResponseData(const ServerFrame& frame);

    /// The displayed heroes: the rarest, highest and most experienced first.
    const HeroList& HeroResponses() const { return ThisPlayer().displayed; }
    /// The mode whose roster the heroes held are, and so whose team their slots tell.
    BattleMode HeldMode() const { return ThisPlayer().heldMode; }
    const HeroIds& Ids() const { return ThisPlayer().displayedIds; }
    /// All heroes in the server's order; none until it has sent them.
    const std::optional<HeroList>& HeroResponsesFull() const { return ThisPlayer().full; }
    const QList<HeroState>& HeroStateShowInClient() const { return heroStateShowInClient; }

    bool HasHeroes() const { return !ThisPlayer().displayed.isEmpty(); }
    /// The heroes that may be planted on a tree, in the server's order: bought ones, and those on too few trees.
    HeroList SoftCanActiveTreeHeroes() const;
    /// The displayed heroes that no tree holds.
    HeroList HeroResponseSoftPlantHeroes() const;
    bool ContainHero(qint64 id) const { return ThisPlayer().places.contains(id); }
    /// A record built from the id when there is no such hero.
    HeroResponse GetHeroInfo(qint64 id) const;
    /// In slot order.
    const HeroList& Team() const { return ThisPlayer().team; }
    qint64 GetHeroAvatarId() const;

    /// The hero as PvP levels it.
    static HeroResponse GetHeroPvpInfo(HeroResponse hero);

    void AddHero(const HeroResponse& hero);
    /// Each record replaces the one with its id, if there is one.
    void ModifyHero(const HeroResponse& hero) { ModifyHeroes({hero}); }
    void ModifyHeroes(const HeroList& heroes);

    /// The ids of the team that the server last reported or was last sent, without empty slots; none while that is
    /// unknown, as after a refusal.
    std::optional<HeroIds>& ServerTeam() { return ThisPlayer().serverTeam; }
    const std::optional<HeroIds>& ServerTeam() const { return ThisPlayer().serverTeam; }

private:
    void OnReply(Reply& reply) override;
    void SortHeroList();
    void EmitEventUpdate();
};

inline GetHeroListServerService& Roster() {
    return GetHeroListServerService::Instance();
}

/// The bus data "BattleMode" in the server's terms: PVE unless it is PvP.
GameMode GetGameMode();
GameMode ToGameMode(BattleMode mode);

} // namespace kavo
