/*
 * On creation, asks the QML host to prefetch each listed scene; an unknown name is reported
 * without stopping the rest.
 */
#include "engine/scene/ScenePrefetch.h"

#include "engine/scene/QmlHost.h"

namespace kavo {

void ScenePrefetch::OnCreated() {
    for (const QString& scene : std::as_const(scenes)) {
        if (!QmlHost::Instance().Prefetch(scene)) {
            ReportFault(this, "There is no scene called " + scene);
        }
    }
}

KAVO_REGISTER(ScenePrefetch)

} // namespace kavo

#include "moc_ScenePrefetch.cpp"
