#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace kavo {

/// Plays the clips written in its braces, one per numbered track; a higher track overrides a lower.
/// A cut-out figure is a rig whose clips turn its parts about their pivots. Disabling it stops all tracks.
class Rig : public Component {
    KAVO_COMPONENT
    Q_CLASSINFO("DefaultProperty", "clips")
    KAVO_LIST(Clip, clips)
    /// The clip that loops on track 0 from each enabling on, if any.
    KAVO_FIELD(QString, autoPlay)

public:
    /// Replaces what the track plays; whatever that had moved goes back to rest. A clip that ends holds its last pose.
    void SetAnimation(int track, const QString& name, bool loop);
    void SetTimeScale(int track, double scale);
    void ClearTrack(int track);

    /// The name of the track's clip; empty when it has none.
    QString Animation(int track) const;
    /// The length of the track's clip at time scale 1.
    double Duration(int track) const;
    bool IsPlaying(int track) const;

    /// Before the components that start clips when they are enabled.
    int ExecutionOrder() const override { return -1000; }

private:
    struct Playback {
        const Clip* clip = nullptr;
        bool loop = false;
        double timeScale = 1;
        double time = 0;
        bool begun = false;

        bool IsOver() const { return !clip || (begun && !loop && time >= clip->Duration()); }
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Advance();
    void AdvanceTrack(int track);

    QMap<int, Playback> _tracks;
};

/// A rig with one track, whose clips are started by name and play once.
class TriggerAnimator : public Rig {
    KAVO_COMPONENT

public:
    Q_INVOKABLE void setTrigger(const QString& name) { SetTrigger(name); }
    void SetTrigger(const QString& name) { SetAnimation(0, name, false); }
};

/// A rig that plays its first clip as one scripted effect.
class Timeline : public Rig {
    KAVO_COMPONENT
    KAVO_FIELD(bool, loop)
    KAVO_ACTION(play, Play)
    KAVO_ACTION(stop, Stop)

public:
    void Play() { SetAnimation(0, clips.isEmpty() ? QString() : clips.first()->name, loop); }
    void Stop() { ClearTrack(0); }
};

} // namespace kavo
