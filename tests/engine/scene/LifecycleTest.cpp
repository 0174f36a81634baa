#include "core/collections/DefaultableDictionary.h"
#include "core/events/ScreenID.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "support/GameTest.h"

#include <set>

namespace kavo {

/// Writes its callbacks into the run's journal, and lets the scene react to them.
class Witness : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(int, order)
    KAVO_FIELD(QString, throwsIn)
    KAVO_ACTION(fail, Fail)

    int ExecutionOrder() const override { return order; }

signals:
    void called(const QString& callback);

private:
    void OnCreated() override {
        Each(FramePhase::AfterFrame, [this] { Note("after"); });
        Each(FramePhase::Frame, [this] { Note("frame"); });
        Each(FramePhase::FixedStep, [this] { Note("fixed"); });
        Note("created");
    }
    void OnEnabled() override {
        ListenWhileEnabled("ping", &Witness::Hear);
        Note("enabled");
    }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Hear() { Note("heard"); }
    void Fail() { throw std::runtime_error("on purpose"); }

    void Note(const QString& callback) {
        PerGame<QStringList>().append(objectName() + ' ' + callback);
        emit called(callback);
        if (callback == throwsIn) {
            Fail();
        }
    }
};

/// Has one field of every kind.
class Wired : public Component {
    KAVO_COMPONENT
    KAVO_REF(Camera, widget)
    KAVO_REF(Witness, neighbour)
    KAVO_OPTIONAL_REF(QQuickItem, spare)
    KAVO_LIST(QQuickItem, targets)
    KAVO_FIELD(ScreenID, screen)
    KAVO_FIELD(Ease, ease, Ease::Linear)
    KAVO_TABLE(ScreenID, QString, titles)
};

KAVO_REGISTER(Witness, Wired)

namespace {

using testing::ElementsAre;

class Lifecycle : public GameTest {
protected:
    static QString Journal() { return std::exchange(PerGame<QStringList>(), {}).join(", "); }
};

TEST_F(Lifecycle, RunsFromCreationToDestruction) {
    QQuickItem* object = Load(R"(Item { Witness { objectName: "a" } })", false);
    Step();
    EXPECT_EQ(Journal(), "");
    EXPECT_FALSE(object->isVisible());

    SetActive(object, true);
    Step();
    EXPECT_EQ(Journal(), "a created, a enabled, a started, a fixed, a frame, a after");

    SetActive(object, false);
    Step();
    Bus::Emit("ping");
    SetActive(object, true);
    Bus::Emit("ping");
    EXPECT_EQ(Journal(), "a disabled, a enabled, a heard");

    const QPointer<QQuickItem> guard = object;
    Scene::Destroy(object);
    Step();
    EXPECT_EQ(Journal(), "a disabled, a destroyed");
    EXPECT_FALSE(guard);
}

TEST_F(Lifecycle, CreatesAllThenEnablesAllByExecutionOrderThenTreeOrder) {
    Load(R"(Item {
        Witness { objectName: "late"; order: 100 }
        Item { Witness { objectName: "child" } }
        Item { Node.active: false; Witness { objectName: "hidden" } }
        Witness { objectName: "own" }
        Item { Witness { objectName: "early"; order: -1; enabled: false } }
    })");
    EXPECT_EQ(Journal(),
              "early created, own created, child created, late created, own enabled, child enabled, late enabled");
}

// The test mode in which the tours run again: only a declared order holds, and equals meet in varying orders.
TEST_F(Lifecycle, ShuffledOrdersKeepWhatIsDeclaredAndVaryTheRestAtEachActivation) {
    PerGame<ComponentOrder>().Shuffle(7);
    QQuickItem* object = Load(R"(Item {
        Witness { objectName: "late"; order: 1 }
        Witness { objectName: "a" }
        Witness { objectName: "b" }
        Item { Witness { objectName: "c" } }
        Witness { objectName: "d" }
        Witness { objectName: "early"; order: -1 }
    })");
    std::set<QString> orders;
    for (int activation = 0; activation < 8; ++activation) {
        QStringList enabled = Journal().split(", ").filter(" enabled");
        ASSERT_EQ(enabled.size(), 6);
        EXPECT_EQ(enabled.first(), "early enabled");
        EXPECT_EQ(enabled.last(), "late enabled");
        orders.insert(enabled.mid(1, 4).join(' '));
        SetActive(object, false);
        Journal();
        SetActive(object, true);
    }
    EXPECT_GT(orders.size(), 1U) << "equals always met in one order";
}

// Destruction too: the last callbacks keep the declared order, and that alone, in the shuffled mode.
TEST_F(Lifecycle, DestructionCallsByExecutionOrderAndShufflesOnlyEquals) {
    PerGame<ComponentOrder>().Shuffle(7);
    std::set<QString> orders;
    for (int copy = 0; copy < 8; ++copy) {
        QQuickItem* object = Load(R"(Item {
            Witness { objectName: "late"; order: 1 }
            Witness { objectName: "a" }
            Witness { objectName: "b" }
            Item { Witness { objectName: "c" } }
            Witness { objectName: "early"; order: -1 }
        })");
        Journal();
        Scene::Destroy(object);
        Step();
        const QStringList destroyed = Journal().split(", ").filter(" destroyed");
        ASSERT_EQ(destroyed.size(), 5);
        EXPECT_EQ(destroyed.first(), "early destroyed");
        EXPECT_EQ(destroyed.last(), "late destroyed");
        orders.insert(destroyed.mid(1, 3).join(' '));
    }
    EXPECT_GT(orders.size(), 1U) << "equals always destroyed in one order";
}

TEST_F(Lifecycle, ACallbackThatHidesItsObjectStopsTheRestOfTheActivation) {
    Load(R"(Item {
        id: root
        Witness { objectName: "a"; onCalled: callback => { if (callback === "enabled") root.Node.active = false } }
        Item { objectName: "child"; Witness { objectName: "b" } }
    })");
    Step();
    Bus::Emit("ping");
    EXPECT_EQ(Journal(), "a created, b created, a enabled, a disabled");
    EXPECT_FALSE(Find("child").isVisible());
}

TEST_F(Lifecycle, AComponentSitsWhereItIsWrittenAlsoUnderADefaultPropertyOrARepeater) {
    QQuickItem* root = Load(R"(Item {
        id: root
        property int copies: 0
        component Framed: Item { default property alias content: inner.data; Item { id: inner } }
        component Preset: Witness { order: 0 }
        Framed { objectName: "frame"; Preset { objectName: "a" } Witness { objectName: "second" } }
        Repeater { model: root.copies; Item { Witness { objectName: "b" } } }
    })");
    EXPECT_THAT(Node::Of(&Find("frame")).components, ElementsAre(&Find<Witness>("a"), &Find<Witness>("second")));

    root->setProperty("copies", 1);
    Step();
    EXPECT_TRUE(Find<Witness>("b").IsActiveAndEnabled());
}

TEST_F(Lifecycle, AnExceptionIsReportedWithItsPlaceAndSkipsNobody) {
    ExpectFault("test.qml:2:9: QML Witness: uncaught exception: on purpose");
    ExpectFault("test.qml:3:9: QML Witness: uncaught exception: on purpose");
    ExpectFault("test.qml:3:9: QML Witness: uncaught exception: on purpose");
    Load(R"(Item {
        Witness { objectName: "a"; throwsIn: "created" }
        Witness { objectName: "b"; onCalled: fail() }
    })");
    EXPECT_EQ(Journal(), "a created, b created, a enabled, b enabled");
}

TEST_F(Lifecycle, FieldsAreTypedAndUnsetReferencesBindToWhatIsNearest) {
    Load(R"(Item {
        Witness { objectName: "outer" }
        Camera {
            id: camera
            Wired {
                targets: [camera]
                screen: ScreenID.TermsPopup
                ease: Easing.OutBack
                titles: ({ customPairs: [[ScreenID.Breeding, "first"], [ScreenID.Breeding, "second"]], defaultValue: "?" })
            }
        }
    })");
    const auto& wired = Find<Wired>();
    EXPECT_EQ(wired.widget, &Find<Camera>());
    EXPECT_EQ(wired.neighbour, &Find<Witness>("outer"));
    EXPECT_EQ(wired.spare, nullptr);
    EXPECT_THAT(wired.targets, ElementsAre(wired.widget));
    EXPECT_EQ(wired.screen, ScreenID::TermsPopup);
    EXPECT_EQ(wired.ease, Ease::OutBack);
    EXPECT_EQ(wired.titles[ScreenID::Breeding], "first");
    EXPECT_EQ(wired.titles[ScreenID::Unknown], "?");
}

TEST_F(Lifecycle, AMistakeInASceneIsReportedWithFileAndLineAndTheComponentNeverRuns) {
    ExpectFault("test.qml:2:9: QML Wired: the field 'widget' is not set");
    ExpectFault("the field 'neighbour' is not set");
    ExpectFault("a table entry is missing");
    Load(R"(Item {
        Wired { titles: ({ customPairs: [[ScreenID.Misspelt, "x"]] }) }
    })");
    EXPECT_FALSE(Find<Wired>().IsActiveAndEnabled());

    ExpectFault("test.qml:1 Cannot assign to non-existent property \"misspelt\"");
    EXPECT_EQ(Load("Item { Witness { misspelt: 1 } }"), nullptr);
    ExpectFault("There is no scene called Nowhere");
    EXPECT_EQ(Scene::Instantiate("Nowhere", Scene::Root()), nullptr);
}

// A scene asked for ahead is made whole when it is needed, whether its loading has ended or not.
TEST_F(Lifecycle, AScenePrefetchedIsMadeWhenItIsNeededLoadedOrNot) {
    ExpectFault("There is no scene called Nowhere");
    Load(R"(Item { ScenePrefetch { scenes: ["TermsOfUsePopupScreen", "DelayResponsePanelScreen", "Nowhere"] } })");
    EXPECT_TRUE(Scene::Instantiate("TermsOfUsePopupScreen", Scene::Root(), false));
    Run(1);
    EXPECT_TRUE(Scene::Instantiate("DelayResponsePanelScreen", Scene::Root(), false));
}

} // namespace
} // namespace kavo

#include "LifecycleTest.moc"
