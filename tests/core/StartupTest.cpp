/*
 * Exercises what a scene sets up as it starts: objects created in groups, the GameManager
 * singleton, the registry of key listeners and the names of events. Several tests depend on the
 * order in which objects are loaded, switched and destroyed, because that order decides which
 * object a lookup returns.
 */
#include "core/events/EventName.h"
#include "core/events/ScreenRequest.h"
#include "core/startup/GameManager.h"
#include "core/startup/PressKeyDownLastEventRegistry.h"
#include "engine/world/Camera.h"
#include "support/GameTest.h"

namespace kavo {
namespace {

using testing::ElementsAre;
using Startup = GameTest;

TEST_F(Startup, TheInitializerCreatesItsGroupsInOrderAndInTheStateTheyAskFor) {
    const QQuickItem* root = Load(R"(Camera { SceneInitializer { initializedObjectGroups: [
        InitializedObjectGroup { objectsToInstantiate: [Component { Item { objectName: "asleep" } }] },
        InitializedObjectGroup { isInstantiateOnAwake: false; objectsToInstantiate: [Component { Item {} }] },
        InitializedObjectGroup {},
        InitializedObjectGroup {
            isActiveAfterInstantiate: true
            objectsToInstantiate: [Component { Item { objectName: "awake" } }]
        }
    ] } })");
    // Of the four groups, the second opts out of creation on awake and the third is empty, so two
    // children remain, in the order of their groups.
    EXPECT_THAT(root->childItems(), ElementsAre(&Find("asleep"), &Find("awake")));
    EXPECT_FALSE(IsActiveSelf(&Find("asleep")));
    EXPECT_TRUE(IsActiveSelf(&Find("awake")));
    EXPECT_EQ(Bus::Data<Camera*>("main_camera"), Camera::Main());
}

TEST_F(Startup, ASingletonIsTheScenesActiveOneUntilAnyOfItsKindIsDestroyed) {
    // The inactive manager is loaded first, so taking simply the first one found would give the
    // wrong instance.
    QQuickItem* inactive = Load("Item { GameManager {} }", false);
    const QQuickItem* active = Load("Item { GameManager {} }");
    EXPECT_EQ(GameManager::Instance()->Object(), active);

    // The destroyed manager was never the instance, and the active one still lives, yet from now
    // on Instance reports a fault and returns null.
    Scene::Destroy(inactive);
    Step();
    ExpectFault("[Singleton] Instance 'GameManager' already destroyed. Returning null.");
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(Startup, ASingletonThatTheSceneLacksIsCreatedOnce) {
    const GameManager* first = GameManager::Instance();
    EXPECT_EQ(GameManager::Instance(), first);
    // The suffix tells a manager created on demand from one that a scene declared.
    EXPECT_EQ(first->Object()->objectName(), "GameManager (Singleton)");
    EXPECT_TRUE(first->IsActiveAndEnabled());
}

TEST_F(Startup, KeyListenersAreRegisteredWhileEnabledAndTheLastKnowsIt) {
    using namespace KLifeCycle;
    QQuickItem* first = Load("Item { OnPressKeyDownLastEvent { keyCode: Qt.Key_Space } }");
    QQuickItem* second = Load("Item { OnPressKeyDownLastEvent { keyCode: Qt.Key_Space } }");
    const auto* lower = FindComponent<OnPressKeyDownLastEvent>(first);
    const auto* upper = FindComponent<OnPressKeyDownLastEvent>(second);
    EXPECT_FALSE(lower->IsLast());
    EXPECT_TRUE(upper->IsLast());

    // Disabling takes the listener out of the registry, so the one registered before it becomes
    // the last.
    SetActive(second, false);
    EXPECT_TRUE(lower->IsLast());
    EXPECT_FALSE(upper->IsLast());

    // Enabling appends the listener again, giving lower, upper; disabling the first then leaves
    // upper alone in the list for the space key.
    SetActive(second, true);
    SetActive(first, false);
    EXPECT_THAT(PressKeyDownLastEventRegistry::Events()[Qt::Key_Space], ElementsAre(upper));
    EXPECT_FALSE(lower->IsLast());
    EXPECT_TRUE(upper->IsLast());
}

TEST_F(Startup, EventNamesAreBuiltFromTypeAndMemberNames) {
    EXPECT_EQ(EventName::UI::Select<KEvent::ScreenRequest>(), "SelectKEvent.ScreenRequest");
    EXPECT_EQ(EventName::UI::Select<KEvent::ScreenAction>(), "SelectKEvent.ScreenAction");
    EXPECT_EQ(EventName::ScreenEvent::GetScreenDataEventName(ScreenID::TermsPopup), "TermsPopupClientScreenData");
    // A value without a name in the enum is written as its number.
    EXPECT_EQ(EventName::ScreenEvent::GetScreenDataEventName(static_cast<ScreenID>(3)), "3ClientScreenData");
}

} // namespace
} // namespace kavo
