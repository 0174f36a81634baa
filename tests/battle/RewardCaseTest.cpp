/*
 * Checks the words that tell each side why it got its battle reward, by sending END_GAME frames to
 * one text widget for the player and one for the opponent. The cases share both labels, and the
 * last one relies on the words left by the case before, so their order matters.
 */
#include "login/account/LoginServerService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using RewardCaseTest = OnlineTest;

TEST_F(RewardCaseTest, EachSideIsToldWhyItGotWhatItGot) {
    LogIn();
    Load(R"(Item {
        Label { id: mine; objectName: "mine" }
        Label { id: theirs; objectName: "theirs" }
        PvpRewardCaseContent { owner: Owner.Self; text: mine; defaultString: "usual"; outOfLimitFreeReward: "none left"; disconnect: "left" }
        PvpRewardCaseContent { owner: Owner.Opponent; text: theirs; defaultString: "usual"; outOfLimitFreeReward: "none left"; disconnect: "left" }
    })");
    const QString self = LoginServerService::Response().data.id;
    struct Case {
        std::optional<int> room;
        /// Free rewards taken today, of five.
        int taken;
        bool hasOpponentLeft;
        int opponentPebran;
        const char* mine;
        const char* theirs;
    };
    // In room 5 the free limit does not count. In room 0 the player is judged by the rewards
    // taken, even with a reward of 10, and the opponent by a reward of 0. Leaving outranks that.
    const Case cases[] = {
        {5, 5, false, 0, "usual", "usual"},
        {5, 0, true, 0, "usual", "left"},
        {0, 5, false, 10, "none left", "usual"},
        {0, 2, false, 0, "usual", "none left"},
        {0, 5, true, 0, "none left", "left"},
        // Without a room nothing is said, so the last words stay.
        {std::nullopt, 0, false, 10, "none left", "left"},
    };
    for (const Case& each : cases) {
        Bus::SetData(EventName::Client::Battle::PvpRoom, each.room ? std::any(*each.room) : std::any());
        LoginServerService::Response().data.numberLimitReceivedFreeMaterial = each.taken;
        // Starts with a comma as it is spliced in right after the player list; when empty, the
        // frame is still valid.
        const QString leaving =
            each.hasOpponentLeft ? R"(,"skipPlayerId":"0xbob","skipGameMode":"PLAYER_DISCONNECT")" : "";
        Receive(QString(R"({"id":"END_GAME","data":{"player":[{"playerId":"%1","rewardPBRToken":10},
            {"playerId":"0xbob","rewardPBRToken":%2}]%3}})")
                    .arg(self)
                    .arg(each.opponentPebran)
                    .arg(leaving)
                    .toUtf8());
        EXPECT_EQ(Find<Label>("mine").Text(), each.mine) << each.room.value_or(-1) << " " << each.taken;
        EXPECT_EQ(Find<Label>("theirs").Text(), each.theirs) << each.room.value_or(-1) << " " << each.taken;
    }
    // With a room set, only the error can be why the text stays; an accepted result would give
    // "usual".
    Bus::SetData(EventName::Client::Battle::PvpRoom, 5);
    Receive(R"({"id":"END_GAME","error":"Battle not found"})");
    EXPECT_EQ(Find<Label>("theirs").Text(), "left") << "a refused result changes nothing";
}

} // namespace
} // namespace kavo
