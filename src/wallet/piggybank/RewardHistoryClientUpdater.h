#pragma once

#include "engine/scene/Component.h"

namespace kavo {

struct EndGameResponse;

/// Adds the locked reward of a battle outside PvP to today's day of the piggy bank, until the next load brings it, and
/// loads the piggy bank again after all PvE battles are skipped.
class RewardHistoryClientUpdater : public Component {
    KAVO_COMPONENT

    /// The locked Pebran that the player won in a good END_GAME reply of a battle outside PvP.
    static std::optional<int> LockedRewardOfBattle();

private:
    void OnCreated() override;
};

} // namespace kavo
