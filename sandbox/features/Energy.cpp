/*
 * Keeps each account's energy between a command that raises its capacity, a tick that refills it
 * and a console order that sets it. The tick and the order both go through ChangeEnergy, so the
 * client hears of the new value each time. Energy levels count from 1.
 */
#include "sandbox/features/Features.h"

namespace kavo::sandbox {
namespace {

QJsonValue UpgradeEnergy(const Call& call) {
    Account& account = call.Player();
    const QString currency = call.data["currency"].toString();
    Require(currency == "PEBRAN" || currency == "VEKO", "Unknown currency");
    Require(account.energyLevel < std::ssize(rules::EnergyCapacity), "Your energy capacity is at its top level");
    // The level counts from 1 and the table from 0, so this entry is the price of the next level:
    // at level 1 it reads index 1, the row that the game config lists as level 2. The check above
    // keeps the index in range.
    const int cost = rules::EnergyUpgradeCost[account.energyLevel];
    if (currency == "VEKO") {
        account.SpendVeko(cost);
    } else {
        Require(account.pebran >= cost, "Not enough pbrToken to upgrade");
        account.SpendPebran(cost);
    }
    ++account.energyLevel;
    return "Energy capacity upgraded";
}

void ChangeEnergy(World& world, Account& account, int energy) {
    account.energy = energy;
    world.Push(account.address, "UPDATE_ENERGY", QJsonObject{{"energy", energy}});
}

void RecoverEnergy(World& world, const Elapsed& elapsed) {
    const qint64 intervals = elapsed.Boundaries(rules::EnergyIntervalSeconds);
    if (intervals <= 0) {
        return;
    }
    for (auto& [address, account] : world.accounts) {
        const int star = account.Team(account.pveTeam, Mode::Pve).value(0).star;
        const qint64 room = rules::EnergyCapacity.at(account.energyLevel - 1) - account.energy;
        // An order may have set the energy above capacity. The room is then negative, and adding
        // it would take energy away.
        if (room > 0) {
            // With room for 3 and 2 intervals at 5 each, the gain is 3, not 10.
            const qint64 gain = std::min(room, intervals * rules::EnergyPerInterval(star));
            ChangeEnergy(world, account, account.energy + static_cast<int>(gain));
        }
    }
}

void SetEnergy(const Order& order) {
    ChangeEnergy(order.world, order.Player(), order.Amount(0));
}

} // namespace

void AddEnergy(Routes& routes) {
    routes.commands.insert("UPGRADE_ENERGY_CAPACITY", UpgradeEnergy);
    routes.ticks.append(RecoverEnergy);
    routes.console.append({"energy AMOUNT", "set the energy", SetEnergy});
}

} // namespace kavo::sandbox
