/*
 * Collects the scene names of the screens in all frames below the root when it is enabled, then
 * works through them in each frame until the budget is spent or the list is empty.
 */
#include "ui/flow/ScreenPreloader.h"

#include "engine/scene/QmlHost.h"
#include "ui/flow/UIFrame2.h"

#include <QElapsedTimer>

namespace kavo {

void ScreenPreloader::OnCreated() {
    Each(FramePhase::Frame, &ScreenPreloader::LoadSome);
}

void ScreenPreloader::OnEnabled() {
    _waiting.clear();
    for (const UIFrame2* frame : FindComponentsBelow<UIFrame2>(Scene::Root())) {
        for (const UIConfig* config : frame->setting->uiConfigs) {
            _waiting.append(config->SceneName());
        }
    }
}

void ScreenPreloader::LoadSome() {
    QElapsedTimer spent;
    spent.start();
    // A scene loaded already costs a look-up.
    while (!_waiting.isEmpty() && spent.nsecsElapsed() < budgetMs * 1e6) {
        // The time is checked only between scenes: with a budget of 4 ms, one begun at 3.9 ms
        // still runs to its end.
        QmlHost::Instance().FindTemplate(_waiting.takeFirst());
    }
}

KAVO_REGISTER(ScreenPreloader)

} // namespace kavo

#include "moc_ScreenPreloader.cpp"
