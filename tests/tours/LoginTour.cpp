/*
 * Plays the way from the title screen through the login form and the loading screen to the hall,
 * and the ways back when a link drops, a load is refused or goes unanswered, maintenance begins or
 * the client is outdated. The tests steer the server through `box` and `Command`, mostly just
 * before the step that meets the change, and can hand the client a reply directly with `Receive`.
 * Limits are measured in game time, which moves on as frames are stepped. Two tests share a
 * watcher that steps from the loading screen into the hall and checks the frames in between.
 */
#include "core/events/EventName.h"
#include "core/settings/Settings.h"
#include "core/themes/Decorations.h"
#include "engine/platform/Application.h"
#include "engine/text/Dates.h"
#include "engine/text/Digest.h"
#include "engine/text/Numbers.h"
#include "engine/time/Clock.h"
#include "engine/widgets/InputField.h"
#include "engine/world/Camera.h"
#include "login/loading/LoadingWidgets.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"
#include "ui/widgets/ProcessBar.h"

namespace kavo {

namespace {

class LoginTour : public TourTest {
protected:
    double WatchTheWayToTheHall(double lastReply);
};

/// How many of the drifting rocks that the title screen asks for are in the sky.
qsizetype RocksInTheSky() {
    // Only active decorations count: one that is switched off but still in the scene is not in the
    // sky.
    return std::ranges::count_if(FindComponentsBelow<DecoObject>(Scene::Root()), [](const DecoObject* decoration) {
        return decoration->decoObjectId == DecoObjectId::NormalRock && decoration->IsActiveAndEnabled();
    });
}

TEST_F(LoginTour, ANewcomerAcceptsTheTermsSignsInAndReachesTheHall) {
    box.Player("alice").isOpened = true;
    // The account keeps a digest and not the password itself, so the tours' password is hashed
    // before it is stored. This has to be in place before the form is sent.
    box.Player("alice").masterDigest = Md5Hex(Password);
    Launch();
    player.Photograph("DelayResponsePanel", 0.7);
    player.Photograph("LoginWindow", 1.5);
    EXPECT_EQ(RocksInTheSky(), 1);

    // This tap takes the agreement back, as the message after Play shows; agreeing again then goes
    // through the terms popup.
    player.Tap("I agree to the");
    player.Tap("Play");
    player.WaitFor("Please agree to the Terms of Use first.");
    EXPECT_FALSE(IsOpen(UIId::LoginFormPopup));
    player.Wait(4);

    player.Tap("Terms of Use");
    player.Wait(0.3);
    // Accept stays off until the box in the popup is ticked.
    EXPECT_FALSE(player.CanTap("Accept"));
    player.Tap("I have read and agree to these terms");
    player.Photograph("TermsOfUsePopup");
    player.Tap("Accept");

    player.Tap("Play");
    player.Wait(0.3);
    EXPECT_FALSE(player.CanTap("Wallet"));
    player.Tap("Sign in");
    EXPECT_EQ(player.Reads("login error"), "Missing param: User Name, Password");
    player.Type("user name", "alice");
    player.Tap("Sign in");
    EXPECT_EQ(player.Reads("login error"), "Missing param: Password");
    // Both incomplete forms were turned down by the client itself, so no login request has reached
    // the server so far.
    EXPECT_THAT(box.Received("LOGIN_BY_PASSWORD"), testing::IsEmpty());
    EXPECT_TRUE(player.Sees("The owner's password: everything is open."));
    player.Tap("Slave");
    player.WaitFor("A second password: play, but spend nothing.");

    SendLoginForm("alice", "Master", "wrong");
    player.WaitFor("Sign-in failed");
    player.Photograph("InfoPopup");
    player.Tap("OK");
    EXPECT_EQ(player.Reads("login error"), "Wrong user name or password");
    player.Tap("show password");
    EXPECT_EQ(Find<InputField>("password").Content(), ContentType::Standard);
    player.Photograph("LoginFormPopup");

    // Recording starts before the login, so that an event sent too early would be heard as well.
    Record({EventName::Client::LoadEssentialData});
    // An empty answer leaves the request open, which keeps the loading screen up until the reply
    // is handed over below.
    box.AnswerNext("GET_LIST_TREE", {});
    SendLoginForm("alice");
    player.Photograph("LoadingPanel", 2);
    EXPECT_THAT(player.Reads("tip").toStdString(), testing::EndsWith("."));
    // One load is still open, so the event must not have been sent yet.
    EXPECT_THAT(heard, testing::IsEmpty());
    Receive(R"({"id":"GET_LIST_TREE","data":[]})");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::MainHallWindow); }, 1.0)) << "the hall waits for no delay";
    // Read just as the hall opens, while the zoom has barely begun. A larger size shows more of
    // the world; another test finds it below 5.1 two seconds after signing in.
    EXPECT_GT(Camera::Main()->OrthographicSize(), 5.9) << "the hall zooms in";
    AwaitHall();
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(Find<InputField>("password").Text(), "");
    EXPECT_EQ(RocksInTheSky(), 0) << "the title screen's decoration leaves with it";

    // The expected amounts come from the server's account, so the check still holds when the
    // sandbox's starting values change.
    const sandbox::Account& alice = box.Player("alice");
    EXPECT_EQ(player.Reads("Pebran"), FormatNumber(alice.pebran, u"N0"));
    EXPECT_EQ(player.Reads("VeKo"), FormatNumber(alice.veko, u"N0"));
    EXPECT_EQ(player.Reads("Kavo"), FormatNumber(alice.wallet.kavo, u"N0"));
    EXPECT_EQ(player.Reads("Solix"), FormatNumber(alice.wallet.solix, u"N0"));
    player.Photograph("MainHallWindow");

    QString opened;
    // Replaces the browser, so that the tap only records the address it would open. It has to be
    // set before the tap.
    Application::SetBrowser([&](const QUrl& url) { opened = url.toString(); });
    player.Tap("add Kavo");
    EXPECT_TRUE(opened.contains("0102")) << qPrintable(opened);

    player.Drag({640, 400}, {440, 440});
    player.Photograph("CameraDragger", 1);
    EXPECT_NEAR(Camera::Main()->ViewCenter().x(), 0.7, 0.01);
    EXPECT_FALSE(IsOpen(UIId::ArenaNavigator)) << "a drag that starts on an island is no tap";
}

/// The average grey of the picture on view, from 0 to 255.
double Brightness(Player& player) {
    // Scaling down to 64 by 36 leaves 2,304 grey values to add up, which keeps the measure cheap
    // enough to take at every frame.
    const QImage picture = player.Window().Draw().scaled(64, 36).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            sum += picture.constScanLine(y)[x];
        }
    }
    return sum / (picture.width() * picture.height());
}

/// Plays frame by frame from a loading screen on view to a second after the hall opens, and checks each: the label
/// reads what the bar shows, the cover falls only once the bar is full, and no frame is lighter than both the loading
/// screen and the hall. Gives the game time from `lastReply` to the hall's first frame, or a negative time.
double LoginTour::WatchTheWayToTheHall(double lastReply) {
    const double loading = Brightness(player);
    // The loading screen's own, and not one of a screen that is let go of.
    const auto onView = [](auto* component) { return component->IsActiveAndEnabled(); };
    const auto bars = FindComponentsBelow<LoadingBar>(Scene::Root());
    const auto covers = FindComponentsBelow<LoadingCover>(Scene::Root());
    const auto bar = std::ranges::find_if(bars, onView);
    const auto cover = std::ranges::find_if(covers, onView);
    EXPECT_NE(bar, bars.end());
    EXPECT_NE(cover, covers.end());
    // The checks above report a missing widget but do not stop the function, and an end iterator
    // must not be dereferenced below. ASSERT cannot be used here, because it needs a function that
    // returns void.
    if (bar == bars.end() || cover == covers.end()) {
        return -1;
    }
    std::vector<double> frames;
    double coverSeenAt = -1;
    double hallAt = -1;
    const double start = Clock::Time();
    // Gives up after three seconds of game time, so that a hall that does not open ends in a
    // negative result and not in an endless loop.
    while (hallAt < 0 && Clock::Time() - start < 3) {
        Step();
        // Frames are only collected here, because the limit they are held to also depends on the
        // hall's brightness, which is not known until the hall has settled.
        frames.push_back(Brightness(player));
        if (ActiveUIs::IsActive(UIId::MainHallWindow)) {
            hallAt = Clock::Time();
        }
        // Once the panel is closed its bar and cover say nothing more, so only the brightness and
        // the hall are followed from here on.
        if (!ActiveUIs::IsActive(UIId::LoadingPanel)) {
            continue;
        }
        const double fill = (*bar)->processBar->currentValueBar->FillAmount();
        const QString label = (*bar)->processBar->valueText->PlainText();
        // For "Loading 75%" the part after the first space is "75%", and without its last
        // character 75, which is held against a fill of 0.75 times 100. A label in whole percent
        // can be off by half a point through rounding, hence 0.51.
        EXPECT_NEAR(label.section(' ', 1).chopped(1).toDouble(), fill * 100, 0.51)
            << qPrintable(label) << " where the bar shows " << fill;
        // Runs once, at the first frame where the cover can be seen at all; the negative start
        // value marks that it has not been seen yet.
        if ((*cover)->cover->opacity() > 0 && coverSeenAt < 0) {
            coverSeenAt = Clock::Time();
            EXPECT_EQ(fill, 1) << "the cover falls before the bar is full";
            EXPECT_GT(coverSeenAt, lastReply) << "the cover falls before the last load";
        }
    }
    // The hall gets a second to settle, so that its brightness is that of the finished screen.
    player.Wait(1);
    const double hall = Brightness(player);
    for (const double frame : frames) {
        // Only lighter frames fail, since a falling cover may well darken the picture. With a
        // loading screen at 40 and a hall at 90, frames up to 98 pass.
        EXPECT_LE(frame, std::max(loading, hall) + 8) << "a frame flashed between the loading screen and the hall";
    }
    EXPECT_FALSE(ActiveUIs::IsActive(UIId::LoadingPanel));
    return hallAt < 0 ? -1 : hallAt - lastReply;
}

/// Within a second of the last load the hall is on view, and the loading screen tells one progress on the way.
TEST_F(LoginTour, TheHallFollowsTheLastLoadAtOnceAndTheLoadingScreenTellsOneProgress) {
    box.AnswerNext("GET_LIST_TREE", {});
    SendLoginForm("alice");
    player.Wait(1);
    // One open load leaves the bar at 75%, and two leave it at 50% in a later test, so each of the
    // two counts for a quarter. The test stops here if the bar stands elsewhere, because the time
    // measured below would mean nothing.
    ASSERT_TRUE(player.Sees("Loading 75%"));
    Receive(R"({"id":"GET_LIST_TREE","data":[]})");
    const double sinceLastLoad = WatchTheWayToTheHall(Clock::Time());
    // A negative time means that the hall did not open, and the upper limit alone would let it
    // pass.
    EXPECT_GE(sinceLastLoad, 0) << "the hall did not open";
    EXPECT_LT(sinceLastLoad, 1.0) << "the hall is not on view a second after the last load";
}

/// Every way into the hall after the first: again after a dropped link, after a refused load, after a link cut while
/// loading, and by trying a stalled load again.
TEST_F(LoginTour, EveryWayIntoTheHallTellsOneProgressAndFlashesNothing) {
    const auto signInAndWatch = [this](const char* way) {
        SendLoginForm("alice");
        // A failure here leaves only the lambda, not the test, so the remaining ways are still
        // tried.
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::LoadingPanel); }, 1)) << way;
        // No reply is held back on these ways, so the time runs from the moment the loading panel
        // is found open.
        const double sinceLastLoad = WatchTheWayToTheHall(Clock::Time());
        EXPECT_GE(sinceLastLoad, 0) << way << ": the hall did not open";
        EXPECT_LT(sinceLastLoad, 1.0) << way;
        player.Wait(1);
    };
    signInAndWatch("the first login");
    // Expects the link to be cut already: it waits for the notice, reconnects and returns once the
    // title screen offers Play.
    const auto backToTheLogin = [this] {
        player.WaitFor("cannot reach its server");
        player.Tap("Reconnect");
        player.WaitFor("Play");
    };
    Command("drop");
    backToTheLogin();
    signInAndWatch("after a dropped link");

    Command("drop");
    backToTheLogin();
    // Refuses one request only, so the login after this one gets through without any clearing up.
    box.RefuseNext("LOAD_GAME_CONFIG", "The vault is shut.");
    SendLoginForm("alice");
    player.WaitFor("The vault is shut.");
    player.Tap("OK");
    player.Wait(0.3);
    signInAndWatch("after a refused load");

    Command("drop");
    backToTheLogin();
    // Holding this reply keeps the loading unfinished, so the cut half a second later falls in the
    // middle of it.
    Command("hold GET_LIST_TREE");
    SendLoginForm("alice");
    player.Wait(0.5);
    Command("drop");
    backToTheLogin();
    signInAndWatch("after a link cut while loading");

    Command("drop");
    backToTheLogin();
    Command("hold GET_LIST_TREE");
    SendLoginForm("alice");
    // Needs a longer limit, because the loading screen is still waiting patiently after 15
    // seconds, as a later test checks.
    player.WaitFor("The server is taking too long to answer.", 25);
    player.Tap("Try again");
    const double sinceLastLoad = WatchTheWayToTheHall(Clock::Time());
    EXPECT_GE(sinceLastLoad, 0) << "trying again: the hall did not open";
    EXPECT_LT(sinceLastLoad, 1.0) << "trying again";
}

/// The title and the hall at rest, once the wait panel has come and gone over each: a picture is asked for only when
/// slow motion steps, ten times a second, or a count of seconds moves on, and not at every frame for what is off view.
TEST_F(LoginTour, AScreenAtRestAsksForAPictureOnlyAtTheAmbientPace) {
    const auto framesThatAskForAPicture = [this](double seconds) {
        int asked = 0;
        // The loop has no step of its own, because stepping a frame is what moves the clock on.
        for (const double end = Clock::Time() + seconds; Clock::Time() < end;) {
            Step();
            // Laid out before asking, so that a change brought about by the layout counts for this
            // frame and not for the next.
            player.Window().LayOut();
            if (player.Window().HasChanged()) {
                ++asked;
                // Drawing settles the request; without it the same change would be counted again
                // at the following frames.
                player.Window().Draw();
            }
        }
        return asked;
    };
    constexpr double Seconds = 3;
    // Allows for the ambient steps and one move of a seconds counter in each second, plus one
    // picture at the edge: at ten steps a second that is 3 times 11 plus 1, or 34.
    constexpr double AtMost = Seconds * (Clock::AmbientPace + 1) + 1;
    Launch();
    player.WaitFor("Play");
    // Lets the motion of the opening screen run out, so that only a screen at rest is measured.
    player.Wait(3);
    EXPECT_LE(framesThatAskForAPicture(Seconds), AtMost) << "the title";
    SignIn("alice");
    player.Wait(3);
    EXPECT_LE(framesThatAskForAPicture(Seconds), AtMost) << "the hall";
}

TEST_F(LoginTour, ALostLinkLeadsBackToTheLoginAndTheNextPlayerFindsNothingOfTheFirst) {
    // Small, unusual amounts, so that a figure left over from the first player would stand out.
    box.Player("bob").pebran = 7;
    box.Player("bob").wallet.kavo = 11;
    box.Player("bob").energy = 3;
    SignIn("alice");
    // Leaves a popup open when the link drops, so that the list of open screens below also shows
    // whether it was cleared away.
    player.Tap("settings");
    Command("drop");
    player.WaitFor("cannot reach its server");
    EXPECT_EQ(player.Reads("lost at"), FormatDate(Clock::LocalNow(), u"HH:mm"));
    player.Photograph("DisconnectPopup");
    player.Tap("Reconnect");
    player.Tap("Play");
    // The list must match exactly, in any order, so a hall or settings screen left behind fails
    // the test.
    EXPECT_THAT(ActiveUIs::UIs(), testing::UnorderedElementsAre(UIId::LoginWindow, UIId::LoginFormPopup));
    EXPECT_EQ(Find<InputField>("user name").Text(), "alice");

    SignIn("bob");
    EXPECT_EQ(player.Reads("Pebran"), "7");
    EXPECT_EQ(player.Reads("Kavo"), "11");
    EXPECT_TRUE(player.Reads("energy").contains(" 3/"));
    EXPECT_TRUE(player.Sees(box.Player("bob").address.right(4)));

    // The words after the command reach the client as the server's reason, and the player is shown
    // a friendlier text in their place.
    Command("disconnect Someone is login with same address");
    player.WaitFor("signed in on another device");
}

TEST_F(LoginTour, TheNextLoginZoomsIntoTheHallAgain) {
    SignIn("alice");
    player.Wait(2);
    // Makes sure that the first zoom has finished. If the camera had stayed wide, the last check
    // would pass without a second zoom.
    ASSERT_LT(Camera::Main()->OrthographicSize(), 5.1);
    Command("drop");
    player.WaitFor("cannot reach its server");
    player.Tap("Reconnect");
    player.Tap("Play");
    SendLoginForm("bob");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::MainHallWindow); }, 10));
    EXPECT_GT(Camera::Main()->OrthographicSize(), 5.9) << "the next login zooms again";
}

TEST_F(LoginTour, AGamesResultThatArrivesAtTheTitleScreenOpensNothingOverIt) {
    SignIn("alice");
    Command("drop");
    player.Tap("Reconnect");
    player.WaitFor("Play");
    // Each of these replies reports the result of a game, and they are handed over while nobody is
    // signed in. After each, a second passes so that a popup would have time to open.
    for (const QByteArray& result : {
             QByteArray(R"({"id":"OPEN_MYSTERY_CHEST","data":[{"type":0,"number":100}]})"),
             QByteArray(R"({"id":"WIN_LOTTERY","data":{"reward":100}})"),
             QByteArray(R"({"id":"FUSION_SUCCESS","data":{"pbrToken":650,"mainHeroId":1,"supportHeroId":2}})"),
             QByteArray(R"({"id":"BREEDING_SUCCESS","data":{"pbrToken":650}})"),
         }) {
        Receive(result);
        player.Wait(1);
        EXPECT_THAT(ActiveUIs::UIs(), testing::ElementsAre(UIId::LoginWindow)) << result.constData();
    }
    EXPECT_TRUE(player.CanTap("Play"));
}

TEST_F(LoginTour, ALinkLostWhileLoadingOpensNoHall) {
    SendLoginForm("alice");
    player.Wait(2);
    Command("drop");
    player.Tap("Reconnect");
    // Leaves time for a late load or delay to bring up a screen before the list is checked.
    player.Wait(8);
    EXPECT_THAT(ActiveUIs::UIs(), testing::ElementsAre(UIId::LoginWindow));
}

TEST_F(LoginTour, ARefusedEssentialLoadIsShownAndTheNextLoginWorks) {
    for (const char* load : {"LOAD_GAME_CONFIG", "GET_REWARD_HISTORY_ALL"}) {
        // The first request gets the short message once, the second gets it 40 times over, 760
        // characters, to see how the popup copes with a long text.
        box.RefuseNext(load, QString("The vault is shut. ").repeated(load[0] == 'L' ? 1 : 40));
        SendLoginForm("alice");
        player.WaitFor("The vault is shut.");
        player.Photograph("InfoPopup-long", 7);
        player.Tap("OK");
        player.Wait(0.3);
        EXPECT_THAT(ActiveUIs::UIs(), testing::ElementsAre(UIId::LoginWindow)) << load;
    }
    // Unlike the two loads above, a refused hero or tree list does not stop the login. Without any
    // reply the tree list does hold up the loading, so it is an answer that counts, not a good
    // one.
    box.RefuseNext("GET_LIST_HERO", "Your heroes are empty");
    box.RefuseNext("GET_LIST_TREE", "No farm today");
    SignIn();
}

TEST_F(LoginTour, ALoadingThatTheServerLeavesUnansweredOffersToSignInAgainOrToTryAgain) {
    // Two loads are left open, which is why the bar stands at 50% below.
    box.AnswerNext("GET_REWARD_HISTORY_ALL", {});
    box.AnswerNext("GET_LIST_TREE", {});
    SendLoginForm("alice");
    player.Wait(15);
    EXPECT_TRUE(player.Sees("Loading 50%")) << "a slow server is given time";
    player.WaitFor("The server is taking too long to answer.");
    EXPECT_FALSE(player.Sees("Loading"));
    player.Photograph("LoadingPanel-stalled");
    player.Tap("Sign in again");
    player.Wait(1);
    EXPECT_THAT(ActiveUIs::UIs(), testing::ElementsAre(UIId::LoginWindow));

    Command("hold GET_LIST_TREE");
    // Only the tree list is held this time, so the bar stalls at 75% and its restart from empty
    // can be told apart from merely going on.
    SendLoginForm("alice");
    player.WaitFor("The server is taking too long to answer.", 25);
    player.Tap("Try again");
    EXPECT_TRUE(player.Sees("Loading"));
    // It had stood at three quarters; a frame after the tap it is gliding up from empty.
    EXPECT_LT(Find<ProcessBar>().currentValueBar->FillAmount(), 0.3) << "the bar starts again from empty";
    AwaitHall();
    // One request each for the login that stalled first, the login that was held and the second
    // try. A retry that asked only for the missing load would leave this count at 2.
    EXPECT_EQ(box.Received("LOAD_GAME_CONFIG").size(), 3) << "trying again loads everything afresh";
    EXPECT_EQ(box.Received("GET_LIST_TREE").size(), 3);
}

TEST_F(LoginTour, TheErrorTextDecidesWhetherARefusedLoginOpensAPopup) {
    // Each error is paired with the title of the popup it should open, and an empty title means
    // that only the form shows it. The last two rows differ only in the case of their first
    // letter, so the comparison has to tell upper from lower case.
    const std::pair<QString, QString> titles[] = {
        {"Invalid Advanced Password: Someone is login with same address", ""},
        {"Invalid: Someone is login with same address", "Already signed in"},
        {"Invalid user", ""},
        {"invalid user", "Sign-in failed"},
    };
    for (const auto& [error, title] : titles) {
        box.RefuseNext("LOGIN_BY_PASSWORD", error);
        SendLoginForm("alice");
        player.Wait(0.4);
        EXPECT_EQ(player.Reads("login error"), error);
        // Stops the test on a mismatch, so that OK is not tapped on a popup that is not there.
        ASSERT_EQ(IsOpen(UIId::InfoPopup), !title.isEmpty()) << qPrintable(error);
        if (!title.isEmpty()) {
            EXPECT_TRUE(player.Sees(title));
            // Closed before the next round, which has to reach the login form again.
            player.Tap("OK");
        }
    }
}

TEST_F(LoginTour, MaintenanceHoldsThePlayerUntilItIsOver) {
    SignIn();
    Command("maintenance We are polishing the arena. Back at noon!");
    player.WaitFor("Back at noon!");
    player.Photograph("MaintainPopup");

    // The maintenance is still on, so asking again must leave the popup in place.
    player.Tap("Check again");
    player.Wait(1);
    EXPECT_TRUE(IsOpen(UIId::MaintainPopup));
    Command("maintenance off");
    player.Tap("Check again");
    // The end of the maintenance does not carry the old session on: the player signs in once more.
    SignIn();
}

TEST_F(LoginTour, AnOutdatedClientIsSentToTheStore) {
    QString opened;
    Application::SetBrowser([&](const QUrl& url) { opened = url.toString(); });
    // Set before launching, so that the client meets the newer release when it starts.
    box.State().release = "9.1.0";
    Launch();
    player.WaitFor("9.1.0");
    player.Photograph("OutdatedVersionPopup");
    EXPECT_FALSE(player.CanTap("Play"));
    player.Tap("Update");
    EXPECT_EQ(opened, "https://kavo.example/get/android");
    // The handler above returns nothing, and that counts as a page that was opened; only the one
    // below reports a failure.
    EXPECT_FALSE(player.Sees("No browser on this device could open the page."));

    // Where nothing opens the store, the player is told, over the screen that holds them.
    Application::SetBrowser([](const QUrl&) { return false; });
    player.Tap("Update");
    player.WaitFor("No browser on this device could open the page.");
    player.Photograph("OutdatedVersionPopup-no-browser");
}

TEST_F(LoginTour, AServerThatCannotBeReachedAtTheStartIsReported) {
    // Settings are shared by the whole program, so the working ones are kept to be put back later.
    const Settings reachable = Settings::Current();
    Settings::Apply({.server = "ws://127.0.0.1:1"});
    Launch();
    player.Tap("Reconnect");
    player.WaitFor("Try again");
    // Put back before the next try, which is what lets that try reach the sandbox.
    Settings::Apply(reachable);
    player.Tap("Try again");
    SignIn();
}

} // namespace

} // namespace kavo
