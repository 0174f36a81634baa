/*
 * Gives access to the game manager's hero configs and edits id lists whose empty slots hold a
 * marker id.
 */
#include "heroes/record/HeroConfigs.h"

#include "core/startup/GameManager.h"

namespace kavo {
namespace {

// Turns a missing config into a logic_error naming its type, so callers of Current() get a
// reference and need no null check.
template <class Config>
const Config& Required(const Config* config) {
    if (!config) {
        throw std::logic_error("The game manager carries no " + FullName<Config>().toStdString());
    }
    return *config;
}

} // namespace

const SelectHeroConfig& SelectHeroConfig::Current() {
    return Required(GameManager::Instance()->selectHeroConfig);
}

HeroIds SelectHeroConfig::ValidIds(HeroIds ids) const {
    ids.removeAll(nonHeroId);
    return ids;
}

HeroIds SelectHeroConfig::ReplaceNoneHeroBy(HeroIds ids, qint64 newHeroId) const {
    // Only the first marker is replaced: {5, none, none} with 9 gives {5, 9, none}. A full list
    // comes back unchanged.
    if (const qsizetype slot = ids.indexOf(nonHeroId); slot >= 0) {
        ids[slot] = newHeroId;
    }
    return ids;
}

const BreedingConfig& BreedingConfig::Current() {
    return Required(GameManager::Instance()->breedingConfig);
}

KAVO_REGISTER(SelectHeroConfig, BreedingConfig, ElementBuffConfig)

} // namespace kavo

#include "moc_HeroConfigs.cpp"
