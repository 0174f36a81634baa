#pragma once

#include "core/startup/Singleton.h"

namespace kavo {

/// How long the loading screen stays after the last load has answered, in seconds.
class LoadingConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(double, mainHallDelay, 5)
    KAVO_FIELD(double, coverDelay, 1)

    double GetMainHallDelay() const { return mainHallDelay; }
    double GetAnimationCoverDelay() const { return coverDelay; }
    double GetFinalDelay() const { return mainHallDelay + coverDelay; }
};

/// Counts named loading tasks, and reports their progress and, after the loading screen's delays, their end.
class LoadingPanelReporter : public Singleton<LoadingPanelReporter> {
    KAVO_COMPONENT
    KAVO_REF(LoadingConfig, config)

    void AddTask(const QString& name);
    /// Counts the task as done.
    void RemoveTask(const QString& name);
    /// Also calls off an end that has not been reported yet.
    void ResetTasks();

signals:
    /// `progress` runs from 0 to 1.
    void OnLoading(double progress);
    void OnLoaded();

private:
    void UpdateProgress();

    QStringList _tasks;
    QStringList _loadedTasks;
    Job _finalDelay;
};

} // namespace kavo
