/*
 * Sends screen requests over the event bus and checks which screens exist, which are shown and in
 * what order they are drawn. The fixture loads two screen layers that both hear every request, and
 * each acts on the ids that it has a config for. Tests then compare two views of the result: the
 * list of active ids, and the screen objects found below the scene root, hidden ones included.
 * Creating, showing, hiding and destroying are separate stages, so several tests advance frames
 * between a request and its check.
 */
#include "core/events/EventName.h"
#include "core/events/ScreenRequest.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/flow/ActiveUIs.h"
#include "ui/flow/UIObject.h"
#include "ui/flow/UIUser.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum UIId;

class ScreenFlow : public GameTest {
protected:
    // FusionWindow is configured in both layers on purpose: one request for it yields two screens,
    // the lower layer's at index 0 and the other layer's at index 1. The order of the configs
    // within a layer is also the drawing order that the tests expect.
    ScreenFlow() {
        Load(R"(Item {
            anchors.fill: parent
            ScreenLayer {
                objectName: "lower"
                UIConfig { uiId: UIId.MainHallWindow; type: UIType.Window; reference: "BaseScreen" }
                UIConfig { uiId: UIId.FusionWindow; type: UIType.Window; reference: "BaseWindow" }
                UIConfig { uiId: UIId.InfoPopup; type: UIType.Popup; reference: "BasePopup" }
                UIConfig { uiId: UIId.ConfirmPopup; type: UIType.Popup; reference: "BaseConfirmPopup" }
            }
            ScreenLayer {
                UIConfig { uiId: UIId.SelectHeroPanel; type: UIType.Panel; reference: "BaseScreen" }
                UIConfig { uiId: UIId.FusionWindow; type: UIType.Window; reference: "BaseScreen" }
                UIConfig { uiId: UIId.ToastPanel; type: UIType.Panel; reference: "BaseScreen" }
            }
        })");
    }

    static void Send(UIAction action, UIId id, bool animated = false) { UIRequest{action, id, animated}.SendRequest(); }

    // The scene is searched afresh at each call, so the list reflects screens made or destroyed
    // since the last one. Pointers from an earlier call must not be kept across a destroy.
    static QList<UIObject*> Screens(UIId id) {
        QList<UIObject*> screens = FindComponentsBelow<UIObject>(Scene::Root());
        screens.removeIf([id](const UIObject* screen) { return screen->Id() != id; });
        return screens;
    }

    // The screen must already exist, since at() asserts on an index out of range; test for absence
    // with Screens() instead.
    static bool IsShown(UIId id, int nth = 0) { return IsActiveInHierarchy(Screens(id).at(nth)->Object()); }
};

TEST_F(ScreenFlow, ScreensAreCreatedOnceOnDemandAndDrawnInTheSettingsOrder) {
    Send(UIAction::Open, ConfirmPopup);
    Send(UIAction::New, MainHallWindow);
    UIRequest{UIAction::Open, InfoPopup, false, 1}.SendRequest();
    // The second opening reuses the popup and replaces its data, so one InfoPopup is left carrying
    // 2 rather than 1.
    UIRequest{UIAction::Open, InfoPopup, false, 2}.SendRequest();
    // Neither layer has a config for this id, and the close request after it names no screen, so
    // both must leave the active list as it was.
    Send(UIAction::Open, LoginWindow);
    Bus::Emit(EventName::UI::RequestScreen, KEvent::ScreenRequest().SetAction(KEvent::ScreenAction::Close));

    EXPECT_THAT(ActiveUIs::UIs(), ElementsAre(ConfirmPopup, InfoPopup));
    EXPECT_EQ(std::any_cast<int>(Screens(InfoPopup).first()->Data()), 2);
    // The confirmation was made first and the hall second, yet the children follow the configs:
    // hall, info, confirmation. The hall was created with New, which does not show it.
    EXPECT_THAT(Find("lower").childItems(),
                ElementsAre(Screens(MainHallWindow)[0]->Object(), Screens(InfoPopup)[0]->Object(),
                            Screens(ConfirmPopup)[0]->Object()));
    EXPECT_FALSE(IsShown(MainHallWindow));
}

TEST_F(ScreenFlow, ASwitchReplacesOnlyScreensOfItsType) {
    Send(UIAction::Open, MainHallWindow);
    Send(UIAction::Open, InfoPopup);
    // Both popups share a type, so the confirmation pushes out the info popup, while the hall, a
    // window, stays open.
    Send(UIAction::Switch, ConfirmPopup);
    EXPECT_THAT(ActiveUIs::UIs(), ElementsAre(MainHallWindow, ConfirmPopup));
    EXPECT_FALSE(IsShown(InfoPopup));

    Send(UIAction::Close, All);
    EXPECT_THAT(ActiveUIs::UIs(), IsEmpty());
    EXPECT_FALSE(IsShown(MainHallWindow));
}

TEST_F(ScreenFlow, OpenNewAddsAnInstanceOnlyWhenNoneIsFree) {
    Send(UIAction::OpenNew, ToastPanel);
    Send(UIAction::OpenNew, ToastPanel);
    Send(UIAction::Close, ToastPanel);
    // The first two requests each make an instance because none is free, and the close frees both.
    // This third one takes the first instance again, so the count stays at 2 and index 1 stays
    // hidden.
    Send(UIAction::OpenNew, ToastPanel);
    ASSERT_EQ(Screens(ToastPanel).size(), 2);
    EXPECT_FALSE(IsShown(ToastPanel, 1));

    Send(UIAction::Destroy, ToastPanel);
    // Destroyed screens are looked for only after a frame has passed.
    Step();
    EXPECT_THAT(Screens(ToastPanel), IsEmpty());
    EXPECT_THAT(ActiveUIs::UIs(), IsEmpty());
}

TEST_F(ScreenFlow, UsedScreensFollowAndLaterFramesStillHearTheOuterRequest) {
    // New makes the windows without opening them, which gives the test a chance to attach the
    // UIUser before the first opening.
    Send(UIAction::New, FusionWindow);
    Scene::AddComponent<UIUser>(Screens(FusionWindow)[0]->Object(),
                                [](UIUser& user) { user.targets = {static_cast<int>(SelectHeroPanel)}; });
    Send(UIAction::Open, FusionWindow);
    // SelectHeroPanel was never requested itself; it opens because the lower layer's window names
    // it as a target. The window's id is listed once although both layers show one.
    EXPECT_THAT(ActiveUIs::UIs(), UnorderedElementsAre(FusionWindow, SelectHeroPanel));
    EXPECT_TRUE(IsShown(FusionWindow, 1));

    // The other layer has no config for the hall but must still act on the switch: its own
    // FusionWindow and the panel that followed have to go too.
    Send(UIAction::Switch, MainHallWindow);
    EXPECT_THAT(ActiveUIs::UIs(), ElementsAre(MainHallWindow));
}

TEST_F(ScreenFlow, AnAnimatedCloseLingersUnlessTheScreenIsOpenedAgain) {
    Player player([this] { Step(); });
    Send(UIAction::Open, ConfirmPopup, true);
    player.Tap("Confirm");
    // While the closing animation runs, the popup still counts as active but no longer takes taps.
    EXPECT_TRUE(ActiveUIs::IsActive(ConfirmPopup));
    EXPECT_FALSE(player.CanTap("Confirm"));

    Send(UIAction::Open, ConfirmPopup, true);
    // Runs well past the end of the first close. If reopening had not cancelled it, the popup
    // would be gone and the next tap would find nothing.
    Run(1);
    player.Tap("close");
    Run(0.2);
    EXPECT_THAT(ActiveUIs::UIs(), IsEmpty());
}

TEST_F(ScreenFlow, ClosedScreensBeyondTheBoundAreMadeAgainAtTheirNextOpening) {
    // The bound is set on the lower layer alone, so the other layer's FusionWindow is not affected
    // by it.
    Find("lower").setProperty("keepClosed", 1);
    // The order matters: the hall becomes the least recently opened and the FusionWindow the
    // latest closed, which decides what is let go.
    for (const UIId id : {MainHallWindow, InfoPopup, FusionWindow}) {
        Send(UIAction::Open, id);
        Send(UIAction::Close, id);
    }
    // A QPointer turns null when its object is destroyed, so it can be checked safely after the
    // screen is gone.
    const QPointer hall = Screens(MainHallWindow).at(0)->Object();
    const QPointer info = Screens(InfoPopup).at(0)->Object();
    // A call due in 10 seconds outlasts the test's short runs and marks the popup as still in use.
    Scheduler::After(Screens(InfoPopup).at(0), 10, [] {});

    // Making the confirmation lets go of the hall, the least recently opened, but not of the popup with a call due;
    // not in the frame that shows the confirmation first, which it would hold up.
    UIRequest{UIAction::Open, ConfirmPopup, false, 7}.SendRequest();
    Step();
    EXPECT_FALSE(hall.isNull());
    Run(0.1);
    EXPECT_TRUE(hall.isNull());
    EXPECT_FALSE(info.isNull());
    EXPECT_EQ(Screens(FusionWindow).size(), 2) << "the latest closed screen stays, as do the other frame's";
    EXPECT_EQ(std::any_cast<int>(Screens(ConfirmPopup).at(0)->Data()), 7);

    Send(UIAction::Open, MainHallWindow);
    EXPECT_TRUE(IsShown(MainHallWindow));
    EXPECT_THAT(ActiveUIs::UIs(), ElementsAre(ConfirmPopup, MainHallWindow));
    // The hall is a new object but returns to its configured first place. The wildcard stands for
    // the lower FusionWindow, which was kept.
    EXPECT_THAT(Find("lower").childItems(), ElementsAre(Screens(MainHallWindow)[0]->Object(), testing::_, info.data(),
                                                        Screens(ConfirmPopup)[0]->Object()));
}

} // namespace
} // namespace kavo
