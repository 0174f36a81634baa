/*
 * Raises the energy capacity over its last two steps as a player would: refused once, then paid in
 * VeKo, then paid in Pebran. The balances are set before sign-in to what the steps cost, so each
 * payment has one right remainder. A copy of the holdings is changed by what each step should
 * change and compared whole, which also catches a change in anything else it holds.
 */
#include "core/clock/TimeManager.h"
#include "engine/text/Format.h"
#include "support/TourTest.h"

namespace kavo {

namespace {

using EnergyTour = TourTest;
using sandbox::rules::EnergyCapacity;
using sandbox::rules::EnergyUpgradeCost;

TEST_F(EnergyTour, TheCapacityIsUpgradedToItsTopInBothCurrencies) {
    // Levels count from 1 and the tables from 0: level L has EnergyCapacity[L - 1], and the step
    // up to level L costs EnergyUpgradeCost[L - 1]. With 10 levels, alice starts at 8, pays
    // cost[8] for level 9 and cost[9] for level 10.
    const int top = std::ssize(EnergyCapacity);
    sandbox::Account& alice = box.Player("alice");
    alice.energyLevel = top - 2;
    alice.energy = 5;
    alice.veko = EnergyUpgradeCost[top - 2];
    alice.pebran = EnergyUpgradeCost[top - 1] + 40;
    SignIn();
    const int interval = sandbox::rules::EnergyIntervalSeconds;
    const QString countdown = TimeManager::FormattedSeconds(interval - TimeManager::Instance()->Seconds() % interval);
    EXPECT_EQ(player.Reads("energy"), Format("{0} 5/{1}", countdown, EnergyCapacity[top - 3]));

    player.Tap("open energy");
    player.Photograph("UpgradeEnergyPopup");
    player.Photograph("EnergyNavigator");
    const Holdings before = Holds();
    // The refusal is set before the tap that sends the command. It must leave the balance as it
    // was, since the second try needs the full VeKo.
    box.RefuseNext("UPGRADE_ENERGY_CAPACITY", "The forge is cold");
    player.Tap("pay in VeKo");
    player.Photograph("ConfirmUpgradeEnergyPopup");
    EXPECT_TRUE(player.Sees(Format("{0:N0} VeKo", EnergyUpgradeCost[top - 2])));
    player.Tap("Confirm");
    player.WaitFor("The forge is cold");
    EXPECT_EQ(player.Reads("VeKo"), FormatNumber(alice.veko, u"N0"));
    EXPECT_EQ(Holds(), before);

    player.Tap("pay in VeKo");
    player.Tap("Confirm");
    player.WaitFor("Energy capacity upgraded!");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("VeKo"), "0");
    EXPECT_EQ(player.Reads("stages"),
              Format("Level {0} {1} Capacity {2} {3}", top - 1, top, EnergyCapacity[top - 2], EnergyCapacity[top - 1]));
    EXPECT_FALSE(player.CanTap("pay in VeKo"));
    Holdings upgraded = before;
    upgraded.veko = 0;
    upgraded.energyLevel = top - 1;
    EXPECT_EQ(Holds(), upgraded);

    player.Tap("pay in Pebran");
    player.WaitFor(Format("{0:N0} Pebran", EnergyUpgradeCost[top - 1]));
    player.Tap("Confirm");
    player.WaitFor("at its top level");
    player.Photograph("UpgradeEnergyPopup-top", 4);
    upgraded.pebran = 40;
    upgraded.energyLevel = top;
    EXPECT_EQ(Holds(), upgraded);
    EXPECT_EQ(player.Reads("Pebran"), "40");
    EXPECT_EQ(player.Reads("pay in Pebran"), "Pebran MAX");
    EXPECT_TRUE(player.Sees(Format("5/{0}", EnergyCapacity[top - 1])));

    player.Tap("Details");
    player.Photograph("EnergyInfoPopup");
    const QString table = player.Reads("energy table");
    EXPECT_TRUE(table.startsWith("Hero's stars 1 2 3 4 5 6 Every")) << qPrintable(table);
    player.Tap("Upgrade");
    player.Tap("Details");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("energy table"), table);
}

} // namespace

} // namespace kavo
