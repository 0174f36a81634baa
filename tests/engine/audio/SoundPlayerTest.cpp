#include "engine/audio/SoundPlayer.h"
#include "support/GameTest.h"

#include <QSignalSpy>

namespace kavo {
namespace {

using SoundPlayerTest = GameTest;

/// While the device is held back, a clip counts as started, and a player that is gone by the release is passed over.
TEST_F(SoundPlayerTest, ClipsPlayedWhileTheDeviceIsHeldWaitForItsRelease) {
    SoundPlayer::HoldDevice();
    auto kept = std::make_unique<SoundPlayer>();
    auto gone = std::make_unique<SoundPlayer>();
    const QSignalSpy started(kept.get(), &SoundPlayer::started);
    for (SoundPlayer* player : {kept.get(), gone.get()}) {
        player->clip = "click";
        player->Play();
    }
    EXPECT_EQ(started.count(), 1);

    gone.reset();
    SoundPlayer::ReleaseDevice();
    kept->Play();
    EXPECT_EQ(started.count(), 2);
}

} // namespace
} // namespace kavo
