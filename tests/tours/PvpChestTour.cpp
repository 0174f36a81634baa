/*
 * Plays the PvP chest screens as a player would and holds what the screen shows against what the
 * server holds, read through box. Each test signs in and goes from the hall through Arena to
 * Chests, then opens chests or converts keys. The key count ties the tests together: it may fall
 * only by the chests that were really opened. A scripted or refused reply applies to the next
 * request of its kind, so it is set up before the tap that sends that request.
 */
#include "support/TourTest.h"

namespace kavo {

namespace {

using PvpChestTour = TourTest;

// The keys run 24, 23, 13, 3: one chest, then ten closed early, then ten opened to the end.
TEST_F(PvpChestTour, ChestsAreOpenedWithOneKeyAndWithTenAndEachRewardIsPaidOnce) {
    SignIn();
    player.Tap("Arena");
    player.Tap("Chests");
    player.WaitFor("PvP Chests");
    EXPECT_EQ(player.Reads("keys"), "24");
    EXPECT_EQ(player.Reads("chest odds"), "Each chest holds one of these Pebran 100 - 2,000 75.00% "
                                          "Land fragments 1 - 3 25.00%");
    player.Photograph("ConvertPvpKeyPopup");
    // Both figures are lambdas so that each check reads them anew. The server's number is put into
    // the screen's format, because the two are compared as text.
    const auto pebranShown = [this] { return player.Reads("Pebran"); };
    const auto pebranHeld = [this] { return FormatNumber(box.Player("alice").pebran, u"N0"); };

    player.Tap("open 1");
    player.WaitFor("PvP Chest");
    player.Wait(0.5);
    player.Photograph("PvpOpenSimpleKeyRewardPopup-shut");
    player.Tap("open chest");
    player.WaitFor("Reward received!");
    player.Photograph("PvpOpenSimpleKeyRewardPopup");
    EXPECT_EQ(pebranShown(), pebranHeld());
    player.Tap("OK");
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("keys"), "23");

    player.Tap("open 10");
    player.Wait(1.5);
    player.Tap("open chest", 3);
    player.Photograph("PvpOpenMultiKeyRewardPopup-opening");
    // Closed before the rest are claimed, the panel pays them all the same, and only once.
    player.Tap("OK");
    player.Wait(0.5);
    EXPECT_EQ(pebranShown(), pebranHeld());
    player.Tap("open 10");
    player.Wait(1.5);
    for (int i = 0; i < 10; ++i) {
        player.Tap("open chest");
    }
    player.Wait(1.5);
    player.Photograph("PvpOpenMultiKeyRewardPopup");
    EXPECT_TRUE(player.Sees("All together"));
    EXPECT_EQ(pebranShown(), pebranHeld());
    player.Tap("OK");
    EXPECT_EQ(player.Reads("keys"), "3");
}

TEST_F(PvpChestTour, TheKeysSpentAndTheChestsShownAreWhatTheReplyHolds) {
    SignIn();
    player.Tap("Arena");
    player.Tap("Chests");
    player.WaitFor("PvP Chests");
    struct Case {
        const char* button;
        int rows;
    };
    // The server opened fewer chests than were asked for.
    const Case cases[] = {{"open 10", 3}, {"open 10", 1}, {"open 1", 1}};
    for (const Case& each : cases) {
        const int keys = player.Reads("keys").toInt();
        QStringList rows;
        for (int i = 0; i < each.rows; ++i) {
            rows.append(R"({"type":0,"amount":100})");
        }
        // For a case of three rows the data array holds three equal objects, and their number is
        // the only thing that tells the client how many chests were opened.
        box.AnswerNext("OPEN_PVP_BOX_REWARD_EARNKEY",
                       QString(R"({"id":"OPEN_PVP_BOX_REWARD_EARNKEY","data":[%1]})").arg(rows.join(',')).toUtf8());
        player.Tap(each.button);
        player.Wait(1.5);
        int opened = 0;
        // The bound ends the loop after eleven taps, so a chest that could be tapped forever fails
        // the count below instead of hanging the test.
        while (player.CanTap("open chest") && opened <= 10) {
            player.Tap("open chest");
            ++opened;
        }
        EXPECT_EQ(opened, each.rows) << each.button << " " << each.rows;
        player.Wait(1.5);
        player.Tap("OK");
        player.Wait(0.5);
        // The first case asks for ten chests and gets three, so 24 keys must become 21, not 14.
        EXPECT_EQ(player.Reads("keys"), QString::number(keys - each.rows)) << each.button << " " << each.rows;
    }
}

TEST_F(PvpChestTour, KeysAreConvertedOnlyWhenTheServerAgrees) {
    SignIn();
    player.Tap("Arena");
    player.Tap("Chests");
    const Holdings before = Holds();
    box.RefuseNext("CONVERT_PVP_KEY_TO_REWARD", "The chests are stuck");
    player.Tap("convert keys");
    player.WaitFor("Open a chest with each of your keys, all at once?");
    EXPECT_EQ(player.Reads("keys to convert"), "24");
    player.Photograph("ConvertPvpKeyConfirmPopup");
    player.Tap("Open all");
    player.WaitFor("The chests are stuck");
    EXPECT_EQ(player.Reads("keys"), "24");
    EXPECT_EQ(Holds(), before);

    // The refusal was used up by the first try, so the same two taps now go through.
    player.Tap("convert keys");
    player.Tap("Open all");
    player.WaitFor("Your keys opened 24 chests.");
    player.Photograph("ConvertPvpKeyRewardPopup");
    EXPECT_EQ(player.Reads("Pebran"), FormatNumber(box.Player("alice").pebran, u"N0"));
    player.Tap("Collect");
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("keys"), "0");
    EXPECT_FALSE(player.CanTap("convert keys"));
    EXPECT_EQ(Holds().keys, 0);
    EXPECT_GT(Holds().pebran, before.pebran);
}

} // namespace

} // namespace kavo
