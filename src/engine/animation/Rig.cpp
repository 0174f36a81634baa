/*
 * Advances each track's clip once a frame, poses its targets and signals the cues that were
 * passed. A track is an entry in an ordered map, so the higher number writes last and wins.
 * Clearing a track puts its properties back to rest.
 */
#include "engine/animation/Rig.h"

#include "engine/time/Clock.h"

namespace kavo {
namespace {

void Pose(const Clip& clip, double time) {
    for (const Keyframes* keyframes : clip.keyframes) {
        keyframes->Apply(time);
    }
}

} // namespace

void Rig::SetAnimation(int track, const QString& name, bool loop) {
    const auto clip = std::ranges::find(std::as_const(clips), name, &Clip::name);
    if (clip == clips.cend()) {
        ReportFault(this, "there is no clip called " + name);
        return;
    }
    // Old targets return to rest before the first new pose, which is written at once rather than
    // at the next frame. An unknown name has already returned, leaving the track as it was.
    ClearTrack(track);
    _tracks.insert(track, {.clip = *clip, .loop = loop});
    Pose(**clip, 0);
}

void Rig::SetTimeScale(int track, double scale) {
    if (_tracks.contains(track)) {
        _tracks[track].timeScale = scale;
    }
}

void Rig::ClearTrack(int track) {
    // A track without an entry yields a default playback with a null clip, so clearing it does
    // nothing.
    if (const Clip* clip = _tracks.take(track).clip) {
        for (const Keyframes* keyframes : clip->keyframes) {
            keyframes->Rest();
        }
    }
}

QString Rig::Animation(int track) const {
    const Clip* clip = _tracks.value(track).clip;
    return clip ? clip->name : QString();
}

double Rig::Duration(int track) const {
    const Clip* clip = _tracks.value(track).clip;
    return clip ? clip->Duration() : 0;
}

bool Rig::IsPlaying(int track) const {
    return !_tracks.value(track).IsOver();
}

void Rig::OnCreated() {
    Each(FramePhase::Frame, &Rig::Advance);
}

void Rig::OnEnabled() {
    if (!autoPlay.isEmpty()) {
        SetAnimation(0, autoPlay, true);
    }
}

void Rig::OnDisabled() {
    for (const int track : _tracks.keys()) {
        ClearTrack(track);
    }
}

void Rig::Advance() {
    // By number, not by iterator: a cue may change the tracks.
    for (const int track : _tracks.keys()) {
        if (IsPlaying(track)) {
            AdvanceTrack(track);
        }
    }
}

void Rig::AdvanceTrack(int track) {
    Playback& playback = _tracks[track];
    const Clip& clip = *playback.clip;
    const double duration = clip.Duration();
    // The first advance counts from -1, so that a cue at 0 is reached too.
    const double from = std::exchange(playback.begun, true) ? playback.time : -1;
    const double to = playback.time + Clock::DeltaTime() * playback.timeScale;
    const bool wraps = playback.loop && duration > 0 && to >= duration;
    const double time = playback.time = wraps ? std::fmod(to, duration) : to;
    Pose(clip, time);
    for (Cue* cue : clip.cues) {
        // With a loop of 2 seconds, a step from 1.9 to 2.2 wraps to 0.2: cues after 1.9 are
        // reached, and so are those up to 0.2. `playback` is not touched from here on, since a
        // cue's handler may replace its entry.
        if ((cue->time > from && cue->time <= to) || (wraps && cue->time <= time)) {
            emit cue->reached();
        }
    }
}

KAVO_REGISTER(Rig, TriggerAnimator, Timeline)

} // namespace kavo

#include "moc_Rig.cpp"
