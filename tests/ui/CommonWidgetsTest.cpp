/*
 * Tries the shared widgets with the taps, typing, pointer moves and drags of a simulated player:
 * bars, input fields, the camera, motions, toasts and the confirm popup. Where a scene is needed,
 * a test loads a small one, moves it forward with Step or Run, and reads the widgets, the texts on
 * screen or the Bus. Motions and delays advance only as the scene runs, so the seconds given to
 * Run are part of what is tested.
 */
#include "core/events/EventName.h"
#include "engine/widgets/InputField.h"
#include "engine/world/Camera.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/feedback/ConfirmPopup.h"
#include "ui/feedback/ToastData.h"
#include "ui/motion/ObjectMotion.h"
#include "ui/widgets/PlayerAddressFormatConfig.h"
#include "ui/widgets/ProcessBar.h"
#include "ui/widgets/VisualQuantityDisplayer.h"

namespace kavo {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class CommonWidgets : public GameTest {
protected:
    // The player is handed Step so that it can move the scene forward between its own actions.
    Player player{[this] { Step(); }};
};

TEST_F(CommonWidgets, ABarClampsItsValue) {
    Load("Bar { id: bar; ProcessBar { currentValueBar: bar.fill; valueText: bar.label } }");
    auto& bar = Find<ProcessBar>();
    // Values are held between zero and the maximum before they are shown. A maximum of 0 must give
    // an empty bar, not a division by zero.
    const std::tuple<int, int, QString, qreal> cases[] = {
        {1500, 1000, "1,000/1,000", 1}, {-5, 100, "0/100", 0}, {25, 100, "25/100", 0.25}, {5, 0, "0/0", 0}};
    for (const auto& [value, maximum, text, fill] : cases) {
        bar.UpdateView(value, maximum);
        Run(1);
        EXPECT_EQ(bar.valueText->Text(), text);
        EXPECT_EQ(bar.currentValueBar->FillAmount(), fill);
    }
}

TEST_F(CommonWidgets, AQuantityReusesItsCopiesAndSurvivesAnAbsurdNumber) {
    Load("Row { VisualQuantityDisplayer { contentTemplate: Item {} } }");
    auto& stars = Find<VisualQuantityDisplayer>();
    // One copy for each would exhaust the memory, so the number made has to be capped.
    stars.VisualDisplay(2'000'000'000);
    stars.VisualDisplay(2);
    // Surplus copies are switched off and kept for reuse, so only the active ones are counted.
    EXPECT_EQ(std::ranges::count_if(stars.Copies(), IsActiveSelf), 2);
}

TEST_F(CommonWidgets, OnScreenKeysEditALimitedField) {
    QQuickItem* keys = Load(R"(Row {
        TextField { id: field; TextInputStringLengthLimiter { stringLengthLimit: 3 } OnDisableTextInputResetter {} }
        ActionButton { text: "00"; AddStringForTextInputButton { input: field; stringAdd: "00" } }
        ActionButton { text: "back"; DeleteLastCharForTextInputButton { input: field } }
        ActionButton { text: "75"; SetStringForTextInputButton { input: field; stringSet: "75" } }
    })");
    // The text goes from empty to empty, 75, 750, 75, 7 and 700. Deleting from an empty field does
    // nothing, and the limit of 3 cuts the second zero of an addition instead of refusing all of
    // it.
    for (const char* key : {"back", "75", "00", "back", "back", "00"}) {
        player.Tap(key);
    }
    EXPECT_EQ(Find<InputField>().Text(), "700");
    // The resetter sits inside the field, so switching off the whole row is enough to empty it.
    SetActive(keys, false);
    EXPECT_EQ(Find<InputField>().Text(), "");
}

TEST_F(CommonWidgets, AnAmountKeepsItsSeparatorsAndItsCursorAsItIsTyped) {
    Load(R"(TextField { objectName: "amount"; StringReplacerForInputField { blockedString: ["-"] } })");
    auto& field = Find<InputField>();
    player.Type("amount", "1234567");
    EXPECT_EQ(field.Text(), "1,234,567");

    // Typed after the first digit, each new digit lands beside the one before.
    player.Window().PressKey(Qt::Key_Home);
    player.Window().PressKey(Qt::Key_Right);
    // Separators move at each digit: 19,234,567, then 190,234,567, then 1,905,234,567. A cursor
    // that ignored them would put a later digit in the wrong place.
    for (const QChar digit : QString("905")) {
        player.Window().PressKey(Qt::Key_unknown, digit);
    }
    Step();
    EXPECT_EQ(field.Text(), "1,905,234,567");
    // Five characters, 1,905, lie before the cursor, the separator included.
    EXPECT_EQ(field.CursorPosition(), 5);

    // Typing replaces the earlier amount. The blocked sign is dropped, but the digit after it is
    // still taken.
    player.Type("amount", "12-4");
    EXPECT_EQ(field.Text(), "124");
}

TEST_F(CommonWidgets, AnAddressKeepsItsEnds) {
    const PlayerAddressFormatConfig format;
    // The first six and the last four characters remain. An address of five characters is too
    // short for that and shows as a dash.
    EXPECT_EQ(format.FormattedAddress("0x7A3f000000009c2E"), "0x7A3f...9c2E");
    EXPECT_EQ(format.FormattedAddress("0x7A3"), "-");
}

TEST_F(CommonWidgets, AHoverButtonStaysDownForHalfASecondAfterAClick) {
    const QQuickItem* button = Load(R"(Button { y: 100; width: 100; height: 100
        Heading { id: label }
        HoverButton { text: label; hoverButtonConfig: Effects.hover; textConfig: Effects.textOnDark } })");
    // Takes the pointer off the button for the given time, brings it back, and allows 0.2 seconds
    // for the button to move before reading its height on screen.
    const auto comeBackAfter = [&](double seconds) {
        player.Window().Move({500, 500});
        Run(seconds);
        player.Window().Move({50, 150});
        Run(0.2);
        return button->y();
    };
    player.TapAt({50, 150});
    // Times add up from the click. The first return comes after 0.1 seconds and is read at 0.3,
    // still within the half second; the second comes at about 0.7, when the button may rise again,
    // to a smaller y.
    EXPECT_EQ(comeBackAfter(0.1), 100);
    EXPECT_LT(comeBackAfter(0.4), 100);
}

TEST_F(CommonWidgets, TheCameraIsDraggedWithinBoundsAndFarLayersLagBehind) {
    Load(R"(Item {
        anchors.fill: parent
        Camera { ConfigableCamera { defaultConfig: CameraConfig { lenSize: 4 } } }
        World { Item { objectName: "far"; ParallaxLayer { multiplier: 0.5 } } }
        DragSurface { anchors.fill: parent; CameraDragger { dragConfig: CameraDragConfig {} } }
    })");
    Step();
    player.Drag({600, 400}, {700, 300});
    Run(1);
    // The pointer moves 100 pixels along each axis, yet the view ends at 0.7 and 0.4, so the axes
    // cannot share both one speed and one limit.
    EXPECT_EQ(Camera::Main()->ViewCenter(), QPointF(-0.7, -0.4));
    // A multiplier of 0.5 turns the camera's -0.7 into -0.35, and the layer does not follow the
    // vertical movement.
    EXPECT_EQ(Find("far").position(), QPointF(-0.35 * 72, 0));

    // This second scene overrides the lens size only while it is active. Switching it off must
    // bring back the 4 of the default config.
    QQuickItem* screen = Load("Item { ConfigCamera { config: CameraConfig { lenSize: 2 } } }");
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 2);
    SetActive(screen, false);
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 4);
}

TEST_F(CommonWidgets, AmbientMotionEndsWhereItBeganHoweverOftenItIsInterrupted) {
    QQuickItem* cloud = Load(R"(Picture {
        x: 10; y: 20
        FloatingObject {}
        MoveToPositionXMotion { duration: 10; leftPoint: -5; rightPoint: 5 }
    })");
    // Each round stops the ten-second motion after three seconds. If a restart took the cloud's
    // current place as its origin, the cloud would drift further with every round.
    for (int i = 0; i < 3; ++i) {
        SetActive(cloud, true);
        Run(3);
        EXPECT_TRUE(cloud->x() > 10 && cloud->y() != 20);
        SetActive(cloud, false);
        // Running on while the cloud is switched off shows that nothing is still moving it.
        Run(2);
        EXPECT_EQ(cloud->position(), QPointF(10, 20));
    }
}

TEST_F(CommonWidgets, SlidesRunBetweenTheirMarkersAfterTheirDelayAndAGroupGrowsAndFadesToOneValue) {
    Load(R"(Item {
        Item { id: off; x: -200; y: 40 }
        Item { id: home; x: 10; y: 10 }
        Item { id: first; objectName: "first"; x: 10; y: 10
            ObjectMotion { id: firstSlide; motionObject: first
                motionConfigShow: MotionConfig { positionTransformStart: off; positionTransformTarget: home; duration: 1 }
                motionConfigHide: MotionConfig { positionTransformStart: home; positionTransformTarget: off; duration: 1 } } }
        Item { id: second; objectName: "second"
            ObjectMotion { id: secondSlide; motionObject: second
                motionConfigShow: MotionConfig { positionTransformStart: off; positionTransformTarget: home; delay: 1; duration: 1 }
                motionConfigHide: MotionConfig { positionTransformStart: home; positionTransformTarget: off; duration: 1 } } }
        ObjectMotionsHandler { objectMotions: [firstSlide, secondSlide] }
        Item { id: group; objectName: "group"
            Motion { canvasGroup: group; minScale: 1; maxScale: 0; duration: 0.5 } }
    })");
    auto& slides = Find<ObjectMotionsHandler>();
    const QQuickItem* first = &Find("first");
    const QQuickItem* second = &Find("second");
    slides.ShowObjectMotions();
    Run(0.5);
    EXPECT_TRUE(first->x() > -200 && first->x() < 10) << first->x();
    // During its delay the second item stays where it was laid out and does not jump to the start
    // marker early.
    EXPECT_EQ(second->position(), QPointF(0, 0)) << "the second waits for its delay";
    // This makes 2.5 seconds in all, enough for the second item's delay of 1 and duration of 1.
    Run(2);
    EXPECT_EQ(first->position(), QPointF(10, 10));
    EXPECT_EQ(second->position(), QPointF(10, 10));
    slides.HideObjectMotions();
    Run(1.5);
    EXPECT_EQ(first->position(), QPointF(-200, 40));
    EXPECT_EQ(second->position(), QPointF(-200, 40));

    auto& motion = Find<Motion>();
    const QQuickItem* group = &Find("group");
    // Scale and opacity end on the same number, 0 after Close and 1 after Open, although the scene
    // gives minScale as 1 and maxScale as 0.
    motion.Close();
    Run(1);
    EXPECT_EQ(group->opacity(), 0);
    EXPECT_EQ(group->scale(), 0);
    motion.Open();
    Run(1);
    EXPECT_EQ(group->opacity(), 1);
    EXPECT_EQ(group->scale(), 1);
}

TEST_F(CommonWidgets, ThreeToastsStackAndAFourthTakesTheOldestsPlace) {
    Load("Item { anchors.fill: parent; Backdrop {} SystemFrame {} ThemeChanger { theme: Themes.hall } }");
    // Showing a toast publishes it, and this subscription opens the panel for it, so it has to be
    // in place before the first Show.
    Bus::Subscribe(EventName::ScreenEvent::ShowToastPanel, nullptr, [] {
        UIRequest{UIAction::OpenNew, UIId::ToastPanel}.SendRequest();
    });
    ToastData{"first"}.Show();
    ToastData{"Your team is ready."}.Show();
    ToastData{"Not enough energy", ToastLevel::Danger}.Show();
    // This fourth toast pushes out the one reading "first", which is why that text is missing
    // below.
    OridaneToastDataSet::Current().successfullyDeposited->Show();
    player.Photograph("ToastPanel-stacked");
    EXPECT_THAT(player.Texts(),
                UnorderedElementsAre("Your team is ready.", "Not enough energy", "Your deposit has arrived."));
    Run(3);
    EXPECT_THAT(player.Texts(), IsEmpty());
}

TEST_F(CommonWidgets, TheConfirmPopupAsksWithTheQuantityAndPublishesTheAnswer) {
    Load(R"(Item { anchors.fill: parent; ActionButton { text: "Buy"; OpenConfirmPopupButton {} } PopupFrame {} })");
    // The quantity must be on the Bus before the tap, because the popup builds its question from
    // it.
    Bus::SetData(EventName::Select::BuyPvpTicketQuantity, 3);
    player.Tap("Buy");
    player.WaitFor("Are you sure you want to buy 3 PvP ticket(s) ?");
    player.Tap("Confirm");
    // The button in the scene sets no question of its own, so BuyPvpTicket is its default, and the
    // published id tells listeners which question was confirmed.
    EXPECT_EQ(Bus::Data<ConfirmID>("Confirm"), ConfirmID::BuyPvpTicket);
    EXPECT_EQ(Bus::Data<QString>(EventName::WidgetEvent::PLAY_SOUND_ACTION), "confirm") << "the answer is heard";
}

} // namespace
} // namespace kavo
