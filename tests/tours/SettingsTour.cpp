/*
 * Checks the settings from both ends: what the player sees in the popups, and what the server or a
 * restarted client has kept. The first tests change sound, nation and password, with refusals
 * placed before the tries that are meant to succeed. The last ones sign in to one account as
 * Master and as Slave and compare what each role can reach. A change of role goes through a
 * dropped link, Reconnect and a new login.
 */
#include "engine/text/Digest.h"
#include "engine/widgets/Controls.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "support/TourTest.h"
#include "ui/widgets/SwitchHandler.h"

namespace kavo {

namespace {

using SettingsTour = TourTest;

// The values are read again only after a restart and a new sign-in, so they must come from what
// was stored and not from the running client.
TEST_F(SettingsTour, TheSoundSettingsSurviveARestart) {
    SignIn();
    player.Tap("settings");
    player.Wait(0.3);
    player.Slide("Effects volume", 0.3);
    player.Tap("Music switch");
    player.Photograph("SoundSettingPopup");
    player.Photograph("SettingNavigator");
    player.Tap("close");
    player.Wait(0.3);
    EXPECT_FALSE(IsOpen(UIId::SettingNavigator));

    Restart();
    SignIn();
    player.Tap("settings");
    player.Wait(0.3);
    // The slider is set by a gesture, so its value is compared with a small tolerance.
    EXPECT_NEAR(Find<Slider>("Effects volume").Value(), 0.3, 0.01);
    // The music was switched off before the restart; its volume being shut shows that the switch
    // was kept too.
    EXPECT_FALSE(player.CanTap("Music volume"));
}

TEST_F(SettingsTour, ANationIsChosenConfirmedAndThenLocked) {
    // Clears the time of the last change before signing in, so that the lock on nations does not
    // stand in the way of this one.
    box.Player("alice").nationChanged = {};
    SignIn();
    player.Tap("profile");
    player.Photograph("AvatarAndNationSettingPopup");
    EXPECT_EQ(player.Reads("nation"), "United States");

    player.Tap("Change nation");
    player.Wait(0.3);
    // The back key closes the topmost popup only: the nation list goes and the profile below it
    // stays.
    player.PressBack();
    player.Wait(0.3);
    EXPECT_FALSE(IsOpen(UIId::NationSettingPopup));
    EXPECT_TRUE(IsOpen(UIId::AvatarAndNationSettingPopup));
    player.Tap("Change nation");
    player.Wait(0.3);
    // Nothing can be chosen until another nation is picked, and the present one cannot be picked.
    EXPECT_FALSE(player.CanTap("Choose"));
    EXPECT_FALSE(player.CanTap("United States"));
    player.Tap("Japan");
    player.Photograph("NationSettingPopup");
    player.Tap("Choose");
    player.WaitFor("Play for Japan?");
    player.Photograph("ConfirmNationPopup");

    // After the refusal the confirmation stays open, which is why Confirm can be tapped again
    // straight away. Until then both the screen and the server keep the old nation; the server
    // holds it as a code, US or JP.
    box.RefuseNext("SET_NATION", "The border is shut");
    player.Tap("Confirm");
    player.WaitFor("The border is shut");
    EXPECT_EQ(player.Reads("nation"), "United States");
    EXPECT_EQ(box.Player("alice").nation, "US");

    player.Tap("Confirm");
    player.WaitFor("Nation updated");
    player.Photograph("AvatarAndNationSettingPopup-locked");
    EXPECT_FALSE(IsOpen(UIId::NationSettingPopup));
    EXPECT_EQ(box.Player("alice").nation, "JP");
    EXPECT_EQ(player.Reads("nation"), "Japan");
    EXPECT_TRUE(player.Sees(QString("again in %1 day").arg(sandbox::rules::NationLockDays)));
    EXPECT_FALSE(player.CanTap("Change nation"));

    player.PressBack();
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::SettingNavigator)) << "the back key leaves the settings as their cross does";
}

TEST_F(SettingsTour, ASlavePasswordIsBoundAndItsRoleMayPlayButNotSpend) {
    SignIn();
    player.Tap("settings");
    player.Tap("Account");
    player.Photograph("AccountSettingPopup");
    player.Tap("about passwords");
    player.WaitFor("Two passwords");
    EXPECT_TRUE(player.Sees("no moving of tokens"));
    player.Photograph("InfoPopup-passwords");
    player.Tap("OK");
    player.Wait(0.3);
    EXPECT_FALSE(IsOpen(UIId::InfoPopup));
    player.Tap("Set");
    player.WaitFor("Set Slave Password");
    player.Wait(0.3);

    // Three characters are below the least length of six, so the length note has to show.
    player.Type("new password", "abc");
    player.Type("repeat password", "Secret");
    EXPECT_TRUE(player.Sees("Password from 6-20 characters"));
    player.Photograph("CreateAccountPopup");
    // The two entries differ only in the case of the first letter, which is enough to count as
    // different and to shut Save.
    player.Type("new password", "secret");
    EXPECT_TRUE(player.Sees("Dissimilarity"));
    EXPECT_FALSE(player.CanTap("Save"));
    player.Type("new password", "Secret");
    EXPECT_FALSE(player.Sees("Dissimilarity")) << "the note follows the first field too";

    box.RefuseNext("SET_PASSWORD", "Too easy");
    player.Tap("Save");
    player.WaitFor("Set password failed: Too easy");
    // The server keeps a digest and not the password, so the check compares digests. After a
    // refusal the new one must not be there, and the filled form can be saved again as it is.
    EXPECT_NE(box.Player("alice").slaveDigest, Md5Hex("Secret"));
    player.Tap("Save");
    player.WaitFor("Set password successful");
    player.Photograph("ToastPanel");
    EXPECT_EQ(box.Player("alice").slaveDigest, Md5Hex("Secret"));
    EXPECT_EQ(player.Reads("Slave password"), "Change");

    player.Tap("Master password");
    player.WaitFor("Change Master Password");
    player.Photograph("ChangePasswordPopup", 4);

    Command("drop");
    player.Tap("Reconnect");
    // Signs in with the password just set, which proves that it works and not only that it was
    // stored.
    SendLoginForm("alice", "Slave", "Secret");
    AwaitHall();
    player.Tap("Fusion");
    player.WaitFor("Sign in as Master to use this.");
    player.Photograph("MainHallWindow-slave");
    EXPECT_FALSE(IsOpen(UIId::FusionWindow));

    player.Tap("open energy");
    player.WaitFor("Sign in as Master to upgrade.");
    player.Wait(0.3);
    // The energy popup may be opened by a Slave, unlike the fusion window; only the payment in it
    // is shut.
    EXPECT_FALSE(player.CanTap("pay in Pebran"));
    player.Tap("close");
    player.Tap("settings");
    player.Tap("Account");
    player.Photograph("AccountSettingPopup-slave", 4);
    EXPECT_FALSE(player.CanTap("Change"));

    // Going back to the Master shows that the shut controls depend on the role and not on the
    // account.
    Command("drop");
    player.Tap("Reconnect");
    SignIn();
    player.Tap("open energy");
    player.Tap("pay in Pebran");
}

// Walks one table of features twice. The Master goes first and must reach every control, which
// proves the paths themselves, so a Slave who is stopped is stopped by the role.
TEST_F(SettingsTour, EveryControlOfAFeatureTheSlaveMayNotUseIsShutToItAndOpenToTheMaster) {
    // The Slave's login below names no password of its own, so both roles are given the same one.
    box.Player("alice").slaveDigest = Md5Hex(Password);
    /// One thing the player does on the way to a control.
    struct Step {
        // The kind decides which of the other fields count: text belongs to Type and share to
        // Slide, while the last two kinds need none of them.
        enum { Tap, Type, Slide, IntoLottery, PickFirstHero } kind;
        QString control = {};
        QString text = {};
        qreal share = 0;
    };
    // Whether the step could be taken.
    const auto take = [this](const Step& step) {
        if (step.kind == Step::IntoLottery) {
            // The lottery shows the last draw's winners over its shop on the first visit of a day.
            player.Tap("Lottery");
            player.Wait(1);
            if (player.Sees("Last draw's winners")) {
                player.Tap("close");
            }
            player.WaitFor("Your heroes");
            return true;
        }
        // The hero's name on screen is built from the first id in the roster when the step is
        // taken, because the table of steps is written before anyone has signed in. An empty
        // roster would give "hero #0".
        const QString control =
            step.kind == Step::PickFirstHero ? "hero #" + QString::number(Roster().Ids().value(0)) : step.control;
        // Gives a control about a second to become usable, in ten waits of 0.1. One that stays
        // shut makes the step return false without failing the test, since for a Slave that is a
        // proper outcome.
        for (int tries = 0; tries < 10 && !player.CanTap(control); ++tries) {
            player.Wait(0.1);
        }
        if (!player.CanTap(control)) {
            return false;
        }
        if (step.kind == Step::Type) {
            player.Type(control, step.text);
        } else if (step.kind == Step::Slide) {
            player.Slide(control, step.share);
        } else {
            player.Tap(control);
        }
        // Long enough for a list that the step asked for to arrive.
        player.Wait(0.5);
        return true;
    };
    const auto tap = [](const QString& control) { return Step{Step::Tap, control}; };
    // A path starts in the hall and ends where the control should be usable. The feature name
    // serves only the failure messages.
    struct Gate {
        const char* feature;
        QList<Step> path;
        QString control;
    };
    // Every feature that the role's permission table shuts has a line, by the way a player goes there.
    const Gate gates[] = {
        {"BuyPvpTicket", {tap("Arena"), tap("tickets"), {Step::Type, "ticket quantity", "3"}}, "buy tickets"},
        {"Bridge", {tap("Bank")}, "Bridge"},
        {"Deposit", {tap("Bank"), tap("Bridge")}, "deposit"},
        {"Withdraw", {tap("Bank"), tap("Bridge")}, "Withdraw"},
        {"MysteryChest", {tap("Mystery Chest")}, "1 chest"},
        {"UpdateEnergy", {tap("open energy")}, "pay in VeKo"},
        {"Fusion", {tap("Fusion"), tap("Cell 0"), tap("Cell 0")}, "fuse"},
        {"Breeding", {tap("Breeding"), tap("Cell 0"), tap("Cell 0")}, "breed"},
        {"RestoreLevel", {tap("Heroes"), tap("Restore"), tap("Cell 0")}, "restore levels"},
        {"ChangePassword", {tap("settings"), tap("Account")}, "Master password"},
        {"LuckyOrimo by hand", {{Step::IntoLottery}, {Step::PickFirstHero}}, "buy"},
        {"LuckyOrimo by quick pick", {{Step::IntoLottery}, {Step::Slide, "quick pick count", {}, 1}}, "quick pick"},
    };
    for (const QString role : {"Master", "Slave"}) {
        // The second role comes in through a reconnect, so the client has to drop the rights of
        // the Master it served just before.
        if (role == "Slave") {
            Command("drop");
            player.Tap("Reconnect");
            SendLoginForm("alice", role);
            AwaitHall();
        } else {
            SignIn("alice", role);
        }
        const bool mayUse = role == "Master";
        for (const Gate& gate : gates) {
            for (qsizetype step = 0; step < gate.path.size(); ++step) {
                if (!take(gate.path[step])) {
                    // A Slave may be stopped on the way; the Master never is.
                    EXPECT_FALSE(mayUse) << gate.feature << ": step " << step << " cannot be taken";
                    // For a Slave the fusion window does not open, so "Cell 0" cannot be tapped
                    // and the path ends there; "fuse" is then out of reach, as the check below
                    // expects.
                    break;
                }
            }
            EXPECT_EQ(player.CanTap(gate.control), mayUse) << gate.feature << " as " << qPrintable(role);
            // Paths end at different depths, so back is pressed until the hall's Arena button can
            // be tapped, five times at most.
            for (int back = 0; back < 5 && !player.CanTap("Arena"); ++back) {
                player.PressBack();
                player.Wait(0.3);
            }
            // The next path starts from the hall. Going on from anywhere else would make its
            // result meaningless, so the test stops here.
            ASSERT_TRUE(player.CanTap("Arena")) << "back in the hall after " << gate.feature;
        }
    }
}

} // namespace

} // namespace kavo
