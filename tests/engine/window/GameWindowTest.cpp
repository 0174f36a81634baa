#include "engine/window/GameWindow.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "support/GameTest.h"

#include <QTest>

namespace kavo {
namespace {

using GameWindowTest = GameTest;

/// Draws nothing while nothing moves or while it is hidden, and plays the game's frames all the same.
TEST_F(GameWindowTest, DrawsOnlyWhatMovesAndNothingWhileHidden) {
    constexpr int WatchMs = 600;
    QQuickItem* box = Load("Rectangle { width: 100; height: 100; color: 'red' }");
    GameWindow window(Game::Current());
    int drawn = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++drawn; });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn > 0; }));
    QTest::qWait(WatchMs);

    const int still = drawn;
    const double started = Clock::Time();
    QTest::qWait(WatchMs);
    EXPECT_EQ(drawn, still) << "nothing moved, yet frames were drawn";
    EXPECT_GT(Clock::Time(), started) << "the game's frames stopped";

    Tweens::MoveX(box, 300, 10).SetEase(Ease::Linear);
    QTest::qWait(WatchMs);
    EXPECT_GT(drawn, still + 3) << "a moving box was not drawn";

    window.hide();
    QTest::qWait(WatchMs / 3);
    const int hidden = drawn;
    const double hiddenAt = Clock::Time();
    const qint64 hiddenFrames = Clock::FrameCount();
    QTest::qWait(WatchMs);
    EXPECT_EQ(drawn, hidden) << "a hidden window was drawn";
    EXPECT_GT(Clock::Time(), hiddenAt + 0.2) << "the game clock stopped while the window was hidden";
    EXPECT_GT(Clock::FrameCount(), hiddenFrames + 5);
}

/// The first picture already shows the game's first frame, however soon the window is shown.
TEST_F(GameWindowTest, FirstDrawingFollowsAGameFrame) {
    Load("Rectangle { width: 100; height: 100; color: 'red' }");
    GameWindow window(Game::Current());
    qint64 framesAtFirstDrawing = -1;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (framesAtFirstDrawing < 0) {
            framesAtFirstDrawing = Clock::FrameCount();
        }
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesAtFirstDrawing >= 0; }));
    EXPECT_GT(framesAtFirstDrawing, 0);
}

} // namespace
} // namespace kavo
