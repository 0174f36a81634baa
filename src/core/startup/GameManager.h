#pragma once

#include "core/startup/Singleton.h"
#include "heroes/record/HeroConfigs.h"

namespace kavo {

/// Fixes the process's culture, and carries the settings that several features share.
class GameManager : public Singleton<GameManager> {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(SelectHeroConfig, selectHeroConfig)
    KAVO_OPTIONAL_REF(BreedingConfig, breedingConfig)
    KAVO_OPTIONAL_REF(ElementBuffConfig, elementBuffConfig)

private:
    void OnCreated() override;
};

} // namespace kavo
