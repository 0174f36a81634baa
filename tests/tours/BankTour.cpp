#include "engine/time/Clock.h"
#include "support/TourTest.h"

namespace kavo {

namespace {

using BankTour = TourTest;

TEST_F(BankTour, ALockedDayShowsItsSourcesAndAClaimRaisesTheBalance) {
    SignIn();
    player.Tap("Bank");
    player.WaitFor("Piggy bank");
    EXPECT_EQ(player.Reads("locked total"), "Locked 3,750");
    EXPECT_EQ(player.Reads("claimed total"), "Claimed so far 1,800");
    player.Photograph("LockRewardPopup");
    player.Photograph("BankNavigator");
    const QString days = player.Reads("locked days");
    EXPECT_TRUE(days.contains("Mar 08, 2024 2,940 Claim")) << qPrintable(days);
    EXPECT_TRUE(days.contains("Mar 10, 2024 270 14:59:")) << qPrintable(days);
    EXPECT_TRUE(days.contains("Mar 13, 2024 540 4 days left")) << qPrintable(days);

    player.Tap("sources", 1);
    player.ScrollTo("locked days", "09:31:00 AM");
    player.Photograph("LockRewardPopup-sources");
    EXPECT_EQ(player.Reads("day sources"), "09:31:00 AM PvE battle 270");
    player.Tap("sources", 0);
    player.WaitFor("Lottery prize");
    EXPECT_EQ(player.Reads("day sources"),
              "12:10:00 PM Lottery prize 2,400 09:48:00 AM PvE battle 240 09:05:00 AM PvE battle 300");
    player.Tap("sources", 0);
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("Lottery prize"));

    player.Tap("claim");
    player.WaitFor("252,940");
    player.Wait(0.3);
    EXPECT_EQ(player.Reads("Pebran"), "252,940");
    EXPECT_EQ(player.Reads("locked total"), "Locked 810");
    EXPECT_EQ(player.Reads("claimed total"), "Claimed so far 4,740");
    EXPECT_FALSE(player.CanTap("claim"));

    // The day's lock opens at midnight, while the player looks on.
    Clock::SetNow(QDateTime(QDate(2024, 3, 14), QTime(23, 59, 57), Qt::UTC));
    player.Wait(1.5);
    EXPECT_THAT(player.Reads("locked days").toStdString(), testing::StartsWith("Mar 10, 2024 270 00:00:0"));
    player.Wait(3);
    EXPECT_THAT(player.Reads("locked days").toStdString(), testing::StartsWith("Mar 10, 2024 270 Claim"));
    player.Tap("claim");
    player.WaitFor("253,210");
}

} // namespace

} // namespace kavo
