/*
 * Checks the fields of a scene object against what its class declares about them. Completion
 * merely queues the object; `Adopt` runs the audit later, when the objects around it exist and can
 * serve as defaults.
 */
#include "engine/scene/SceneData.h"

#include "engine/core/Game.h"
#include "engine/scene/Scene.h"

#include <QMetaProperty>

namespace kavo {

void SceneData::componentComplete() {
    PerGame<Scene>().AwaitAdoption(this);
}

bool SceneData::Audit() {
    bool sound = true;
    const auto fail = [&](const char* field, const char* problem) {
        ReportFault(this, QString("the field '%1' %2").arg(field, problem));
        sound = false;
    };

    const QMetaObject* type = metaObject();
    for (int i = 0; i < type->classInfoCount(); ++i) {
        const QMetaClassInfo info = type->classInfo(i);
        if (qstrcmp(info.name(), "Kavo.Required") == 0) {
            const QMetaProperty field = type->property(type->indexOfProperty(info.value()));
            // A reference that is already set is kept; the default is looked up for a null one.
            if (field.read(this).value<QObject*>()) {
                continue;
            }
            if (QObject* nearest = FindDefault(*field.metaType().metaObject())) {
                // The variant carries the field's own pointer type, built from the address of the
                // pointer.
                field.write(this, QVariant(field.metaType(), &nearest));
            } else {
                fail(info.value(), "is not set");
            }
        } else if (qstrcmp(info.name(), "Kavo.List") == 0) {
            const QQmlListReference list(this, info.value());
            for (qsizetype entry = 0; entry < list.count(); ++entry) {
                if (!list.at(entry)) {
                    fail(info.value(), "has a null entry");
                }
            }
        }
    }
    // `Validate` runs after a clean pass, so an override may rely on required references and list
    // entries being non-null.
    if (sound) {
        Guarded(this, [this] { Validate(); });
    }
    return sound;
}

KAVO_REGISTER(SceneData)

} // namespace kavo

#include "moc_SceneData.cpp"
