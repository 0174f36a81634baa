#pragma once

#include "net/config/BattleSections.h"
#include "net/config/HeroSections.h"
#include "net/config/InventorySections.h"
#include "net/config/LotterySection.h"
#include "net/config/PlayerSections.h"
#include "net/config/TreeConfig.h"

namespace kavo {

/// The prices, limits, tables and times of every feature. A section that the server leaves out is empty, and its
/// lookups then answer as they do for a missing row.
struct LoadGameConfigResponse {
    using Breeding = Config::Breeding;
    using Energy = Config::Energy;
    using Fusion = Config::Fusion;
    using Game = Config::Game;
    using Inventory = Config::Inventory;
    using LevelCapacityStar = Config::LevelCapacityStar;
    using Lottery = Config::Lottery;
    using MysteryChest = Config::MysteryChest;
    using Nation = Config::Nation;
    using Pve = Config::Pve;
    using Pvp = Config::Pvp;
    using RestoreLevel = Config::RestoreLevel;
    using SubHeroMutual = Config::SubHeroMutual;
    using TreeConfig = Config::TreeConfig;

    int energyRecoverIntervalSec = 0;
    QString serverTime;
    SubHeroMutual supportHero;
    Game game;
    Nation nation;
    TreeConfig tree;
    LevelCapacityStar levelCapacityStar;
    Lottery lottery;
    Pvp pvp;
    RestoreLevel restoreLevel;
    Inventory inventory;
    Fusion fusion;
    MysteryChest mysteryChest;
    Pve pve;
    Energy energy;
    Breeding breeding;
    KAVO_JSON(energyRecoverIntervalSec, Key("server_time", serverTime), Key("support_hero", supportHero), game, nation,
              tree, Key("level_capacity_star", levelCapacityStar), lottery, pvp, Key("restore_Level", restoreLevel),
              inventory, fusion, Key("mystery_chest", mysteryChest), pve, energy, breeding)
};

} // namespace kavo
