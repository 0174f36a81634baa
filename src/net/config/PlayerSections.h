#pragma once

#include "engine/json/Record.h"
#include "net/config/Rows.h"

namespace kavo::Config {

/// The nations on offer, and how many days a choice stays locked.
struct Nation {
    struct Country {
        QString name;
        QString code;
        KAVO_JSON(name, code)
    };

    QList<Country> nation;
    int limitDayUpdateNation = 0;
    KAVO_JSON(nation, Key("limit-day-update-nation", limitDayUpdateNation))
};

/// Energy by the star of the main hero, and its capacity by level.
struct Energy {
    struct StarEnergy {
        int energy_per_pve = 0;
        int energy_gen_per_time = 0;
        int star = 0;
        KAVO_JSON(energy_per_pve, energy_gen_per_time, star)
    };

    struct Capacity {
        int level = 0;
        qint64 upgrade_cost = 0;
        int capacity = 0;
        KAVO_JSON(level, upgrade_cost, capacity)
    };

    QList<StarEnergy> star_energy;
    QList<Capacity> capacity;
    KAVO_JSON(star_energy, capacity)

    int GetEnergyPerPve(int star) const { return FirstRow(star_energy, &StarEnergy::star, star).energy_per_pve; }
    int GetEnergyPerFourHour(int star) const {
        return FirstRow(star_energy, &StarEnergy::star, star).energy_gen_per_time;
    }
    int GetCapacity(int level) const { return FirstRow(capacity, &Capacity::level, level).capacity; }
    qint64 GetUpgradeCost(int level) const { return FirstRow(capacity, &Capacity::level, level).upgrade_cost; }
};

} // namespace kavo::Config
