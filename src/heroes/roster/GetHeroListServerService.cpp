#include "heroes/roster/GetHeroListServerService.h"

#include "core/utils/KLogger.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "heroes/record/HeroID.h"
#include "net/routing/ErrorCase.h"

namespace kavo {
namespace {

/// What the display order compares, worked out once for each hero. The smaller key comes first.
struct DisplayKey {
    qint64 rarity;
    qint64 level;
    qint64 exp;
    qint64 id;
    qsizetype place;

    DisplayKey(const HeroResponse& hero, qsizetype at)
        : rarity(-qint64{hero.rarity}), level(-qint64{hero.level}),
          exp(-qint64{HeroResponseUtils::GetRealHeroExp(hero)}), id(HeroResponseUtils::GetID(hero)), place(at) {}

    auto operator<=>(const DisplayKey&) const = default;
};

} // namespace

void GetHeroListServerService::SendRequest(GameMode mode) {
    const BattleMode asked = mode == GameMode::PVP ? BattleMode::PvP : BattleMode::PvE;
    Instance().ThisPlayer().battleMode = asked;
    if (Send(GetListByBattleMode{mode})) {
        Instance().ThisPlayer().asked.Add({asked, false});
    }
}

void GetHeroListServerService::SwitchMode(GameMode mode) {
    const BattleMode asked = mode == GameMode::PVP ? BattleMode::PvP : BattleMode::PvE;
    Instance().ThisPlayer().battleMode = asked;
    if (SendAndWait(GetListByBattleMode{mode})) {
        Instance().ThisPlayer().asked.Add({asked, true});
    }
}

const HeroList& GetHeroListServerService::DeserializeResponseData(const ServerFrame& frame) {
    DeserializeResponseMessage(frame);
    return ThisPlayer().displayed;
}

void GetHeroListServerService::OnReply(Reply& reply) {
    // Each reply is of the mode that its own request asked for, even when another request has been sent since.
    const std::optional<HeldRoster::Asked> asked = ThisPlayer().asked.Take();
    if (asked && asked->waits) {
        EndWait();
    }
    // Any other refusal says nothing about the heroes, and an emptied roster would cost the team and the avatar.
    // The mode stays that of the heroes held, so that no view shows one mode's heroes under the other's name.
    if (reply.error.isEmpty() || ErrorCaseSignal::GetErrorCase(reply.error) == ErrorCase::HeroListEmpty) {
        ThisPlayer().heldMode = asked ? asked->mode : ThisPlayer().battleMode;
        for (HeroResponse& hero : reply.data) {
            if (HeroResponseUtils::GetState(hero) == HeroState::Breeding) {
                hero.breeding = SaturatingAdd(hero.breeding, -1);
            }
        }
        ThisPlayer().full = reply.data;
        SortHeroList();
        HeroIds team = HeroResponseUtils::GetStandardBattleHeroId(ThisPlayer().team);
        team.removeAll(0);
        ThisPlayer().serverTeam = std::move(team);
    }
    KLogger::LogLog(Format("<color=green>hero select mode => {0}</color>", EnumName(ThisPlayer().heldMode)));
    Bus::Emit(EventName::Client::Battle::BattleMode, ThisPlayer().heldMode);
}

void GetHeroListServerService::SortHeroList() {
    HeldRoster& held = ThisPlayer();
    const HeroList full = held.full.value_or(HeroList());
    std::vector<DisplayKey> keys;
    keys.reserve(full.size());
    for (qsizetype place = 0; place < full.size(); ++place) {
        if (HeroStateShowInClient().contains(HeroResponseUtils::GetState(full[place]))) {
            keys.emplace_back(full[place], place);
        }
    }
    std::ranges::sort(keys);

    held.displayed.clear();
    held.displayedIds.clear();
    held.places.clear();
    held.displayed.reserve(std::ssize(keys));
    held.places.reserve(std::ssize(keys));
    for (const DisplayKey& key : keys) {
        if (!held.places.contains(key.id)) {
            held.places.insert(key.id, held.displayed.size());
        }
        held.displayed.append(full[key.place]);
        held.displayedIds.append(key.id);
    }
    held.team = HeroResponseUtils::GetSelectedHeroes(held.displayed);
}

void GetHeroListServerService::EmitEventUpdate() {
    SortHeroList();
    Bus::Emit(EventName::Server::GetListHero, ThisPlayer().displayed);
}

HeroResponse GetHeroListServerService::GetHeroInfo(qint64 id) const {
    const auto place = ThisPlayer().places.constFind(id);
    return place == ThisPlayer().places.cend() ? HeroResponse(id) : ThisPlayer().displayed[*place];
}

qint64 GetHeroListServerService::GetHeroAvatarId() const {
    return ThisPlayer().displayedIds.value(0, HeroID::DEFAULT_HERO_ID);
}

HeroResponse GetHeroListServerService::GetHeroPvpInfo(HeroResponse hero) {
    hero.star = PvpStar;
    for (HeroResponse::BodyPart& part : hero.bodyParts) {
        part.level = 1;
    }
    if (hero.level > PvpLevel) {
        hero.level = PvpLevel;
        hero.exp = hero.expToUpLevel;
    }
    return hero;
}

void GetHeroListServerService::AddHero(const HeroResponse& hero) {
    ThisPlayer().full = ThisPlayer().full.value_or(HeroList()) + HeroList{hero};
    EmitEventUpdate();
}

void GetHeroListServerService::ModifyHeroes(const HeroList& heroes) {
    // Every copy of a hero that a server listed twice, or the team's mirror would meet an unchanged copy for ever.
    // Each id is worked out once, so that a large roster and a large edit cost one pass.
    QHash<qint64, const HeroResponse*> edits;
    for (const HeroResponse& hero : heroes) {
        edits.insert(HeroResponseUtils::GetID(hero), &hero);
    }
    if (std::optional<HeroList>& full = ThisPlayer().full; full && !edits.isEmpty()) {
        for (HeroResponse& kept : *full) {
            if (const auto edit = edits.constFind(HeroResponseUtils::GetID(kept)); edit != edits.cend()) {
                kept = **edit;
            }
        }
    }
    EmitEventUpdate();
}

GameMode GetGameMode() {
    return ToGameMode(Bus::DataOr(EventName::Client::Battle::BattleMode, BattleMode::None));
}

GameMode ToGameMode(BattleMode mode) {
    return mode == BattleMode::PvP ? GameMode::PVP : GameMode::PVE;
}

HeroList GetHeroListServerService::HeroResponseSoftPlantHeroes() const {
    HeroList heroes = ThisPlayer().displayed;
    heroes.removeIf([](const HeroResponse& hero) { return hero.IsPlating(); });
    return heroes;
}

HeroList GetHeroListServerService::SoftCanActiveTreeHeroes() const {
    HeroList heroes = ThisPlayer().full.value_or(HeroList());
    heroes.removeIf([](const HeroResponse& hero) {
        const HeroState state = HeroResponseUtils::GetState(hero);
        return state != HeroState::Bought && (state != HeroState::ActiveTree || !hero.CanCaringTree());
    });
    return heroes;
}

} // namespace kavo
