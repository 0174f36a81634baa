#pragma once

#include "engine/scene/SceneData.h"

namespace kavo {

/// A sound's name: its file below `assets/sound` without the ending, such as "click". Empty is silence.
using SoundClip = QString;

/// One channel of sound, which plays one clip at a time. Without a sound device it plays silence.
class SoundPlayer : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, clip)
    /// Music loops, and is decoded while it plays. Only one player at a time can play music.
    KAVO_FIELD(bool, isMusic)
    KAVO_STATE(qreal, volume, Volume, 1)
    KAVO_ACTION(play, Play)

public:
    SoundPlayer();
    ~SoundPlayer() override;

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();

    /// Decodes an effect ahead of its first play, which then costs no decoding; false for an unknown clip. Without a
    /// sound device it decodes nothing.
    static bool Prepare(const SoundClip& clip);
    static bool IsPrepared(const SoundClip& clip);

    /// Opening the device takes longer than a frame, so the game shows its first picture before it: what is played
    /// until `ReleaseDevice` waits, and starts then. Without a hold, the device opens at the first clip played.
    static void HoldDevice();
    static void ReleaseDevice();

signals:
    void started();

private:
    void Start();
    void ApplyVolume() const;

    std::optional<int> _channel;
    bool _waiting = false;
};

} // namespace kavo
