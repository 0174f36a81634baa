#pragma once

#include "core/player/Money.h"
#include "engine/json/Record.h"
#include "heroes/record/HeroEnums.h"

#ifndef Q_MOC_RUN
#include "heroes/record/HeroResponse.h"
#endif

namespace kavo {

KAVO_ENUM(FruitType, Silver = 0, Gold = 1)
KAVO_ENUM(TreeStatus, Inactive = 0, Active = 1)

/// What hangs on a tree.
struct Fruits {
    Q_GADGET
    Q_PROPERTY(int GOLD MEMBER GOLD)
    Q_PROPERTY(int SILVER MEMBER SILVER)

public:
    int GOLD = 0;
    int SILVER = 0;
    KAVO_JSON(GOLD, SILVER)

    bool operator==(const Fruits&) const = default;
};

/// One tree as the server lists it. Its properties are the names by which data views read it.
struct Tree {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int state MEMBER state)
    Q_PROPERTY(int healthPoint MEMBER healthPoint)
    Q_CLASSINFO("DataView.healthPoint", "health")
    Q_PROPERTY(int maxHealthPoint MEMBER maxHealthPoint)
    Q_CLASSINFO("DataView.maxHealthPoint", "healthMax")
    Q_PROPERTY(QString intervalTimeUpdateHealthPoint MEMBER intervalTimeUpdateHealthPoint)
    Q_PROPERTY(kavo::Fruits fruits MEMBER fruits)
    Q_PROPERTY(QList<qint64> plantHeroIds MEMBER plantHeroIds)
    Q_PROPERTY(int numberLimitFertilizing MEMBER numberLimitFertilizing)
    Q_PROPERTY(int limitFertilizingPerDay MEMBER limitFertilizingPerDay)
    Q_PROPERTY(int numberFruitPerFertilizing MEMBER numberFruitPerFertilizing)
    Q_PROPERTY(int fruitRate MEMBER fruitRate)
    Q_PROPERTY(int fertilizingCount MEMBER fertilizingCount)
    Q_PROPERTY(HeroElement element READ Element)
    Q_PROPERTY(TreeStatus status READ Status)
    Q_PROPERTY(bool TreeStatus READ CurrentTreeStatus)
    Q_PROPERTY(int totalFruits READ TotalFruits)
    Q_PROPERTY(int silver READ SilverFruits)
    Q_PROPERTY(int gold READ GoldFruits)
    Q_PROPERTY(bool isAlive READ IsAlive)
    Q_PROPERTY(bool canHarvest READ HaveFruits)

public:
    static constexpr int FarmState = 1;
    static constexpr int DefaultMaxHealth = 7;
    static constexpr int DefaultFertilizingsPerDay = 5;
    static constexpr int FertilizingCycle = 35;

    int id = 0;
    int state = 0;
    int faction = 0;
    int healthPoint = 0;
    int maxHealthPoint = DefaultMaxHealth;
    QString intervalTimeUpdateHealthPoint;
    Fruits fruits;
    HeroIds plantHeroIds;
    /// The fertilisings already used today.
    int numberLimitFertilizing = 0;
    int limitFertilizingPerDay = DefaultFertilizingsPerDay;
    int numberFruitPerFertilizing = 0;
    int fruitRate = 0;
    QString status;
    int fertilizingCount = 0;
    // "plantHeroId" is the list's former key.
    KAVO_JSON(id, state, faction, healthPoint, maxHealthPoint, intervalTimeUpdateHealthPoint, fruits,
              Key("plantHeroId", plantHeroIds), plantHeroIds, numberLimitFertilizing, limitFertilizingPerDay,
              numberFruitPerFertilizing, fruitRate, status, fertilizingCount)

    /// The tree that the farm's panels and popups are about.
    static std::optional<Tree> Selected();
    void Select() const;

    HeroElement Element() const { return static_cast<HeroElement>(faction); }
    TreeStatus Status() const;
    void SetStatus(TreeStatus value) { status = EnumName(value).toUpper(); }
    bool CurrentTreeStatus() const { return Status() == TreeStatus::Active; }
    bool IsAlive() const { return healthPoint > 0; }

    int SilverFruits() const { return fruits.SILVER; }
    int GoldFruits() const { return fruits.GOLD; }
    int TotalFruits() const;
    bool HaveFruits() const { return TotalFruits() > 0; }
    /// The fruits beyond those that the last care produced, when that care was for this tree.
    int ExtraSilverFruits() const;
    int ExtraGoldFruits() const;

    /// How much care the tree can still take today.
    int NumberWatering() const;
    int NumberFertilizing() const;

    /// Selects the tree and asks for the list, whose reply replaces every local edit. Each edit below ends with it.
    void UpdateTree() const;
    void Activate(const HeroIds& heroIds);
    void DeactivateTree();
    void RebornTree();
    void FertilizingCount(int count);
    void LoseHealthPoint();

private:
    Fruits LastCareFruitsOnIt() const;
};

using TreeList = QList<Tree>;

/// The care that the player has chosen and is about to confirm.
struct CareTree {
    MoneyType currency = MoneyType::Pebran;
    int total = 0;
    int watering = 0;
    int fertilizing = 0;
};

} // namespace kavo
