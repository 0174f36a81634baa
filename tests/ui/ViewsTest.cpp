/*
 * Checks how views turn a record into text, pictures and visibility, and how a screen controller
 * announces itself. A core view receives the record and passes it to the member views beside or
 * below it, which read the values they need by name. The small gadget types here give those
 * lookups something to read by attribute, by path and by method. The controller test instead
 * listens to the event bus and watches an opener that reacts to the controller's events.
 */
#include "inventory/items/FragmentItemViews.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/controllers/AScreenController.h"
#include "ui/views/DataViews.h"

namespace kavo {

struct Soil {
    Q_GADGET
    Q_PROPERTY(float water MEMBER water)

public:
    float water = 0;
};

// Two members compete for the name "health": the class info gives it to healthPoint, while a plain
// property of that name returns the decoy. A lookup that tried property names first would show -1.
struct Plant {
    Q_GADGET
    Q_CLASSINFO("DataView.healthPoint", "health")
    Q_PROPERTY(int health MEMBER decoy)
    Q_PROPERTY(int healthPoint MEMBER healthPoint)
    Q_PROPERTY(kavo::Soil soil READ GetSoil)

public:
    int decoy = -1;
    int healthPoint = 0;

    // Returned by value, so a path such as "soil.water" has to read its second step from a
    // temporary copy.
    Soil GetSoil() const { return {2400}; }
    Q_INVOKABLE bool IsDead() const { return healthPoint == 0; }
};

/// A controller whose screen data is a number.
class CounterController : public AKavoScreenControllerT<int> {
    KAVO_COMPONENT

private:
    void RegisterEventsOnAwake() override {}
};

// Makes the controller available by name to the QML that a test loads.
KAVO_REGISTER(CounterController)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Views : public GameTest {
protected:
    Player player{[this] { Step(); }};
};

TEST_F(Views, ARecycledCellShowsOnlyItsPresentRecord) {
    Load("RewardTile {}");
    auto& cell = Find<FragmentItemCellView>();
    cell.UpdateView(FragmentItemInfo(9, 1200));
    EXPECT_THAT(player.Texts(), ElementsAre("x1,200"));
    // The same cell now gets a bare number instead of an item record; nothing of the earlier 1,200
    // may remain.
    cell.UpdateView(3);
    EXPECT_THAT(player.Texts(), ElementsAre("x3"));
}

TEST_F(Views, AMemberWithoutItsCoreViewIsAFault) {
    // Must come before Load, because the fault is raised while the label's members are set up.
    ExpectFault("there is no kavo::FragmentItemCoreView for this member");
    Load("Label { BoxItemCoreView {} FragmentItemCountText {} }");
}

TEST_F(Views, DataViewsReadMembersByAttributeNamePathOrMethod) {
    Load(R"(Item {
        DataCoreView {}
        Heading { DataTextView { memberNames: ["health", "soil.water"]; format: "{0} of {1:N0}"; textDefault: "none" } }
        Heading { DataTextView { memberNames: ["soil.missing"]; textDefault: "unreadable" } }
        Heading { id: alive; text: "alive"; DataInactivateObjectView { currentObject: alive; memberName: "IsDead" } }
        Picture { DataFillImageView { valueMemberName: "health"; maxValueMemberName: "soil.water" } }
    })");
    auto& view = Find<DV::ViewData::DataCoreView>();
    // healthPoint is 600 and the water 2400, so the text reads "600 of 2,400" with N0 adding the
    // separator, and the fill is 600 / 2400 = 0.25. The path to a missing member falls back to its
    // default text.
    view.UpdateView(QVariant::fromValue(Plant{.healthPoint = 600}));
    EXPECT_THAT(player.Texts(), ElementsAre("600 of 2,400", "unreadable", "alive"));
    EXPECT_EQ(Find<Picture>().FillAmount(), 0.25);

    // A default Plant has healthPoint 0, so IsDead() is true and the view hides the heading.
    view.UpdateView(QVariant::fromValue(Plant{}));
    EXPECT_FALSE(player.Sees("alive"));
    // Without a record the texts fall back to their defaults and the hidden heading comes back.
    view.UpdateDefault();
    EXPECT_THAT(player.Texts(), ElementsAre("none", "unreadable", "alive"));
}

TEST_F(Views, AControllerAnnouncesItsScreenAndMirrorsItsDataButKeepsQuietBeforeLogin) {
    Load(R"(Item { objectName: "follower"; UIMemberEventBasedOpener {
        isActiveOnAwake: false
        enableOnEvents: UIEventGroup { screenEvents: ScreenEvent { screenID: ScreenID.TermsPopup } }
        disableOnEvents: UIEventGroup { uiMemberEvents: UIMemberEvent { action: UIMemberEvent.Exit; memberType: Classification.Popup } }
    } })");
    QQuickItem* screen = Load("Item { CounterController { screenId: ScreenID.TermsPopup } }");
    auto& controller = Find<CounterController>();
    Record({"EnterPopup", "EnterTermsPopup", "TermsPopupClientScreenData", "ExitPopup", "ExitTermsPopup"});
    // Nobody is logged in, so hiding the screen must not send its exit events.
    SetActive(screen, false);
    EXPECT_THAT(heard, IsEmpty());

    KavoScreenDataChangeService(ScreenID::TermsPopup).EmitEventDataChanged(7);
    EXPECT_EQ(controller.screenData, 7);
    // Drops what the data change may have recorded, leaving just the events of the open and close
    // below.
    heard.clear();
    // Lifts the login condition for this controller, so the rest of the test can run without a
    // session.
    controller.emitEvenEnableDisableWithoutLogin = true;
    controller.Open();
    // The follower opens on this screen's own id but closes on the exit of any popup, so both the
    // specific and the general events are exercised.
    EXPECT_TRUE(IsActiveSelf(&Find("follower")));
    controller.Close();
    EXPECT_FALSE(IsActiveSelf(&Find("follower")));
    EXPECT_THAT(heard, ElementsAre("EnterPopup", "EnterTermsPopup", "TermsPopupClientScreenData", "ExitPopup",
                                   "ExitTermsPopup"));
}

} // namespace
} // namespace kavo

#include "ViewsTest.moc"
