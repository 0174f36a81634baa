/*
 * Sends chat frames to a stage with two sides, an emotion panel and a chat button, and checks what
 * shows, where and for how long. Chat builds a frame from the player or the rival, the presenter
 * puts a bubble on the sender's side, and Shown and IsMirrored read the result. The panel and the
 * button react to the player's own echo only.
 */
#include "battle/emotions/EmotionWidgets.h"
#include "login/account/LoginServerService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

class EmotionTest : public OnlineTest {
protected:
    static QByteArray Chat(const QString& text, bool isOwn) {
        // The sender's id alone tells whose emotion it is, so LogIn must have filled the response
        // before an own frame is built.
        const QString sender = isOwn ? LoginServerService::Response().data.id : "0x81b6bbbbbbbbbbbb95e4";
        return QString(R"({"id":"CHAT_IN_GAME","data":{"text":"%1","player":"%2"}})").arg(text, sender).toUtf8();
    }

    /// The emotions on the stage, by the sprite of their icon.
    static QList<EmotionCellView*> Shown() {
        QList<EmotionCellView*> shown = FindComponentsBelow<EmotionCellView>(Scene::Root());
        // The panel's cells are of the same type as the bubbles; having a button is what sets them
        // apart.
        shown.removeIf([](const EmotionCellView* cell) { return !cell->IsActiveAndEnabled() || cell->button; });
        return shown;
    }

    /// Whether a picture is seen as its mirror image.
    static bool IsMirrored(const QQuickItem* picture) {
        // Comparing both edges in scene coordinates takes in the flips of the parents too: two
        // flips cancel out, and the left edge is on the left again.
        return picture->mapToScene({0, 0}).x() > picture->mapToScene({picture->width(), 0}).x();
    }

    void LoadStage() {
        Load(R"(Item {
            width: 1280
            height: 720

            Item { id: mine; objectName: "mine"; x: 250; y: 250 }
            Item { id: theirs; objectName: "theirs"; x: 850; y: 250 }
            PresentEmotionConfig { id: selfSide; position: mine }
            PresentEmotionConfig { id: opponentSide; position: theirs; isFlipBackground: true; isFlipIcon: true }
            EmotionPresenter {
                presentConfigs: ({ customPairs: [[Owner.Self, selfSide], [Owner.Opponent, opponentSide]] })
                emotionTemplate: EmotionBubble {}
                content: parent
            }
            EmotionPanel { objectName: "panel" }
            Button { objectName: "chat"; ChatButton {} }
        })");
    }
};

TEST_F(EmotionTest, TheOwnEchoClosesThePanelAndRestsTheChatButtonWhileTheRivalsTouchesNeither) {
    LogIn();
    LoadStage();
    auto& panel = Find<QQuickItem>("panel");
    const auto& chat = Find<Button>("chat");
    EXPECT_EQ(FindComponentsBelow<EmotionCellView>(&panel).size(), 14) << "a cell for each emotion of the set";

    // The rival's emotion and a refused one go first, while the panel is still open, so a wrong
    // reaction to either would show.
    Receive(Chat("nice", false));
    Receive(R"({"id":"CHAT_IN_GAME","error":"Not in a battle"})");
    EXPECT_TRUE(IsActiveInHierarchy(&panel));
    EXPECT_TRUE(chat.IsInteractable());

    Receive(Chat("laugh", true));
    EXPECT_FALSE(IsActiveInHierarchy(&panel));
    EXPECT_FALSE(chat.IsInteractable());
    // The rest lasts about two seconds: still on at 1.9, over at 2.1.
    Run(1.9);
    EXPECT_FALSE(chat.IsInteractable());
    Run(0.2);
    EXPECT_TRUE(chat.IsInteractable());
    SetActive(&panel, true);
    EXPECT_EQ(FindComponentsBelow<EmotionCellView>(&panel).size(), 14) << "the cells are made once";
}

TEST_F(EmotionTest, EachSideShowsOneEmotionAtATimeBesideItselfAndOnlyStickersTurnTheirFace) {
    LogIn();
    LoadStage();
    struct Case {
        const char* emotion;
        bool isOwn;
        bool isBubbleMirrored;
        bool isIconMirrored;
    };
    // The rival's bubble is mirrored in each case, but the icon of "nice" is not. An unknown
    // emotion still shows, and is mirrored like "laugh".
    for (const Case& each : {Case{"laugh", true, false, false}, Case{"laugh", false, true, true},
                             Case{"nice", false, true, false}, Case{"no-such-emotion", false, true, true}}) {
        Receive(Chat(each.emotion, each.isOwn));
        Step();
        const QList<EmotionCellView*> shown = Shown();
        ASSERT_EQ(shown.size(), 1) << each.emotion;
        const EmotionCellView& cell = *shown.first();
        const QQuickItem* side = &Find<QQuickItem>(each.isOwn ? "mine" : "theirs");
        EXPECT_EQ(cell.Object()->mapToScene({}), side->mapToScene({})) << each.emotion;
        EXPECT_EQ(IsMirrored(cell.background), each.isBubbleMirrored) << each.emotion;
        EXPECT_EQ(IsMirrored(cell.image), each.isIconMirrored) << each.emotion;
        // Waiting the bubble out also frees the side for the next case, since a side drops what
        // comes while it still shows one.
        Run(2.1);
        EXPECT_THAT(Shown(), testing::IsEmpty()) << each.emotion;
    }
    EXPECT_EQ(Shown().size(), 0);

    // The limit of one holds for each side: "hello" is dropped behind "cool", yet "angry" still
    // shows on the player's side.
    Receive(Chat("cool", false));
    Receive(Chat("hello", false));
    Receive(Chat("angry", true));
    Step();
    QStringList icons;
    for (const EmotionCellView* cell : Shown()) {
        icons.append(cell->image->SpriteName());
    }
    EXPECT_THAT(icons, testing::UnorderedElementsAre("emotion/cool", "emotion/angry"))
        << "the rival's second emotion came while the first still showed";
}

TEST_F(EmotionTest, AStageWithoutAPlaceForASideIsRefusedWhenItLoads) {
    Launch();
    // The fault is raised during Load, so it has to be expected beforehand.
    ExpectFault("a side has nowhere to show its emotions");
    Load(R"(Item {
        PresentEmotionConfig { id: selfSide; position: parent }
        EmotionPresenter {
            presentConfigs: ({ customPairs: [[Owner.Self, selfSide]] })
            emotionTemplate: EmotionBubble {}
            content: parent
        }
    })");
}

} // namespace
} // namespace kavo
