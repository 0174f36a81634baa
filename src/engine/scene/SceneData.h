#pragma once

#include "engine/scene/Reflection.h"

#include <QQmlParserStatus>

namespace kavo {

/// An object whose fields are set in a scene and checked when it loads: the base of data assets and components.
class SceneData : public QObject, public QQmlParserStatus {
    KAVO_BASE
    Q_INTERFACES(QQmlParserStatus)

    using QObject::QObject;

protected:
    /// Checks what the field types cannot, and calls `ReportFault(this, ...)` for each mistake.
    virtual void Validate() {}

    void classBegin() override {}
    void componentComplete() override;

private:
    friend class Scene;
    friend class Component;

    /// Reports null references and list entries. Returns whether there were none.
    bool Audit();
    /// What a required reference of that type binds to when the scene leaves it unset.
    virtual QObject* FindDefault(const QMetaObject& /*type*/) const { return nullptr; }
    /// Called once the object and all around it are complete.
    virtual void Adopt() { Audit(); }
};

} // namespace kavo
