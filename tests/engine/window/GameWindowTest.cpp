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

/// Mesa's and Windows' rasterisers draw on the processor, where the software scene graph is cheaper; a card is kept.
TEST(GameWindowRenderer, TellsARasteriserOnTheProcessorFromAGraphicsCard) {
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                                 "Mesa X11 swrast", "GDI Generic", "Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)"}) {
        EXPECT_TRUE(GameWindow::IsSoftwareRasteriser(software)) << software;
    }
    for (const char* card : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
                             "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", "virgl", ""}) {
        EXPECT_FALSE(GameWindow::IsSoftwareRasteriser(card)) << card;
    }
}

/// The window opens within the screen's free area, at the design size where that fits, and in the game's shapes,
/// from 4:3 to 21:9, where it does not.
TEST(GameWindowPlace, OpensWithinTheFreeAreaInTheGamesShape) {
    const struct {
        QRect available;
        QRect expected;
    } cases[] = {
        {{0, 0, 1920, 1080}, {320, 180, 1280, 720}}, {{0, 0, 1280, 720}, {0, 0, 1280, 720}},
        {{0, 0, 1024, 768}, {0, 0, 1024, 768}},      {{0, 28, 1024, 740}, {0, 28, 1024, 740}},
        {{0, 0, 1366, 700}, {43, 0, 1280, 700}},     {{0, 0, 800, 300}, {50, 0, 700, 300}},
        {{0, 0, 600, 1000}, {0, 275, 600, 450}},
    };
    for (const auto& [available, expected] : cases) {
        const QRect place = GameWindow::PlaceIn(available);
        EXPECT_EQ(place, expected) << available.width() << 'x' << available.height();
        EXPECT_TRUE(available.contains(place));
        const double aspect = static_cast<double>(place.width()) / place.height();
        EXPECT_GE(aspect, 4.0 / 3 - 0.01);
        EXPECT_LE(aspect, 21.0 / 9 + 0.01);
    }
}

} // namespace
} // namespace kavo
