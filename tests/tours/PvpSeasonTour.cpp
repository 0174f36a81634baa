#include "support/TourTest.h"

namespace kavo {

namespace {

using PvpSeasonTour = TourTest;

TEST_F(PvpSeasonTour, TheSeasonCountsDownAndItsPrizesGrowWithThePool) {
    box.State().season.ticketsSpent = 20000;
    box.State().season.end = StartTime.addDays(3).addSecs(3600);
    SignIn();
    player.Tap("Arena");
    player.WaitFor("Season 7");
    player.Photograph("PvpOverviewPopup");
    const auto secondsLeft = [this] {
        const QString left = player.Reads("season ends in");
        EXPECT_TRUE(left.startsWith("Ends in 03d 00:")) << qPrintable(left);
        return QTime::fromString(left.right(8), "HH:mm:ss").msecsSinceStartOfDay() / 1000;
    };
    const int left = secondsLeft();
    player.Wait(2);
    EXPECT_EQ(secondsLeft(), left - 2);

    player.Tap("Prizes");
    player.WaitFor("20,000");
    player.Photograph("PvpSeasonPopup");
    // A fifth of five percent of the pool's 20,000 tickets at 500 Pebran each.
    EXPECT_EQ(player.Reads("prizes"), "1st 100,000 2nd 60,000 3rd 40,000 4th to 10th 15,000 11th to 50th 3,000 "
                                      "51st to 100th 1,500");
}

} // namespace

} // namespace kavo
