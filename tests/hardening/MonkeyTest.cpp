#include "hardening/HardeningTest.h"

#include <QElapsedTimer>

#include <random>

namespace kavo {
namespace {

using MonkeyTest = HardeningTest;

TEST_F(MonkeyTest, RandomTapsDragsTypingAndCutLinksLeaveAWayHome) {
    const auto seed = static_cast<quint32>(Setting("MONKEY_SEED", 1));
    const qint64 count = Setting("MONKEY_EVENTS", 1500);
    SCOPED_TRACE("KAVO_MONKEY_SEED=" + std::to_string(seed));
    std::mt19937 chance(seed);
    const auto below = [&](qsizetype limit) {
        return static_cast<qsizetype>(chance() % std::max<qsizetype>(limit, 1));
    };
    const auto anywhere = [&] {
        const QRectF canvas = Scene::Root()->boundingRect();
        return QPointF(below(qFloor(canvas.width())), below(qFloor(canvas.height())));
    };
    const QString letters = "aZ9 _-.@!?<>/\\\"'{}%\u00e9\u4e2d";
    SignIn();

    QElapsedTimer clock;
    clock.start();
    qint64 links = 0;
    qint64 signIns = 0;
    for (qint64 event = 0; event < count; ++event) {
        const qsizetype kind = below(100);
        if (kind < 55) {
            // Mostly a control, as a player aims; now and then wherever the finger lands.
            const QList<QPointF> targets = player.TapTargets();
            player.TapAt(kind < 45 && !targets.isEmpty() ? targets.at(below(targets.size())) : anywhere());
        } else if (kind < 70) {
            player.Drag(anywhere(), anywhere());
        } else if (kind < 82) {
            for (qsizetype typed = below(8) + 1; typed > 0; --typed) {
                player.Window().PressKey(Qt::Key_unknown, letters.at(below(letters.size())));
            }
            player.Wait(0.02);
        } else if (kind < 88) {
            player.Window().PressKey(below(2) == 0 ? Qt::Key_Backspace : Qt::Key_Return);
            player.Wait(0.02);
        } else if (kind < 93) {
            player.PressBack();
        } else if (kind < 95) {
            // The answer is an error when nobody is signed in, and then there is no link to cut.
            links += box.Command("drop") == "ok";
        } else if (kind < 97 && IsOpen(UIId::LoginWindow)) {
            // A player who was sent back to the title signs in again, so that the monkey roams the whole game.
            try {
                SignIn();
                ++signIns;
            } catch (const std::runtime_error&) {
                // What covers the form is for the monkey to tap away.
            }
        } else {
            player.Wait(static_cast<double>(below(30)) / 10);
        }
        if (HasFailure()) {
            FAIL() << "event " << event << " of seed " << seed << ". " << OnScreen();
        }
    }
    std::printf("%lld monkey events, %lld cut links and %lld sign-ins in %lld ms\n", static_cast<long long>(count),
                static_cast<long long>(links), static_cast<long long>(signIns),
                static_cast<long long>(clock.elapsed()));
    EXPECT_TRUE(ReachHallOrLogin()) << OnScreen();
}

} // namespace
} // namespace kavo
