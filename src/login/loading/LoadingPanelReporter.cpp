#include "login/loading/LoadingPanelReporter.h"

#include "core/settings/Settings.h"

namespace kavo {

void LoadingPanelReporter::AddTask(const QString& name) {
    _tasks.append(name);
    UpdateProgress();
}

void LoadingPanelReporter::RemoveTask(const QString& name) {
    _loadedTasks.append(name);
    UpdateProgress();
}

void LoadingPanelReporter::ResetTasks() {
    _tasks.clear();
    _loadedTasks.clear();
    _finalDelay.Stop();
    _patience.Stop();
    _isStalled = false;
}

QStringList LoadingPanelReporter::Unloaded() const {
    QStringList unloaded = _tasks;
    for (const QString& done : _loadedTasks) {
        unloaded.removeOne(done);
    }
    return unloaded;
}

void LoadingPanelReporter::UpdateProgress() {
    const qsizetype taskCount = std::max<qsizetype>(_tasks.size(), 1);
    // Any progress shows that the server is answering, so the patience starts over.
    _patience.Stop();
    _isStalled = false;
    emit OnLoading(static_cast<double>(_loadedTasks.size()) / static_cast<double>(taskCount));
    if (_loadedTasks.size() == taskCount) {
        _finalDelay = After(config->GetFinalDelay(), [this] { emit OnLoaded(); });
    } else if (!_tasks.isEmpty()) {
        _patience = After(Settings::Current().waits.load, [this] {
            _isStalled = true;
            emit OnStalled();
        });
    }
}

KAVO_REGISTER(LoadingConfig, LoadingPanelReporter)

} // namespace kavo

#include "moc_LoadingPanelReporter.cpp"
