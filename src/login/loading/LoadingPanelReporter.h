#pragma once

#include "core/startup/Singleton.h"

namespace kavo {

/// How long the loading screen stays after the last load has answered, in seconds. How long it waits for an answer is
/// a bound of the settings, with the others.
class LoadingConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(double, mainHallDelay, 5)
    KAVO_FIELD(double, coverDelay, 1)

    double GetMainHallDelay() const { return mainHallDelay; }
    double GetAnimationCoverDelay() const { return coverDelay; }
    double GetFinalDelay() const { return mainHallDelay + coverDelay; }
};

/// Counts named loading tasks, and reports their progress and, after the loading screen's delays, their end. When no
/// task has been done for a while, it says that the loading is stalled, and passes on what the player chooses.
class LoadingPanelReporter : public Singleton<LoadingPanelReporter> {
    KAVO_COMPONENT
    KAVO_REF(LoadingConfig, config)

    void AddTask(const QString& name);
    /// Counts the task as done.
    void RemoveTask(const QString& name);
    /// Also calls off an end, or a stall, that has not been reported yet.
    void ResetTasks();

    bool IsStalled() const { return _isStalled; }
    /// The tasks added and not yet done.
    QStringList Unloaded() const;
    void Retry() { emit OnRetry(); }
    void GiveUp() { emit OnGiveUp(); }

signals:
    /// `progress` runs from 0 to 1.
    void OnLoading(double progress);
    void OnLoaded();
    void OnStalled();
    /// The player would load again from the start, or go back to the sign-in.
    void OnRetry();
    void OnGiveUp();

private:
    void UpdateProgress();

    QStringList _tasks;
    QStringList _loadedTasks;
    Job _finalDelay;
    Job _patience;
    bool _isStalled = false;
};

} // namespace kavo
