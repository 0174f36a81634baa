#pragma once

#include "sandbox/Sandbox.h"
#include "support/GameTest.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

namespace kavo::sandbox {

/// A sandbox on a clock of its own, with Alice logged in.
class SandboxFixture : public testing::Test {
protected:
    SandboxFixture() { alice.LogIn("alice"); }

    /// Lets seconds pass one by one, with no frame left in flight after each.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            now = now.addSecs(1);
            box.Tick();
            ASSERT_TRUE(PumpUntil([this] {
                return box.FramesSent() == alice.FramesReceived() + bob.FramesReceived() &&
                       box.FramesReceived() == alice.FramesSent() + bob.FramesSent();
            }));
        }
    }

    QJsonValue WaitFor(const QString& id) {
        for (int second = 0; second < 600 && !alice.Has(id); ++second) {
            Wait(1);
        }
        return alice.Take(id).value("data");
    }

    void Run(const QString& line) { EXPECT_EQ(box.Command(line).toStdString(), "ok"); }

    QDateTime now{{2026, 3, 10}, {12, 30}, Qt::UTC};
    Sandbox box{7, [this] { return now; }};
    const bool isListening = box.Listen();
    Account& account = box.Player("alice");
    ScriptedPlayer alice{box.Port()};
    ScriptedPlayer bob{box.Port()};
};

} // namespace kavo::sandbox
