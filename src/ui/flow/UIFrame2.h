#pragma once

#include "ui/flow/UIObject.h"

namespace kavo {

/// One screen that a frame can create.
class UIConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(UIId, uiId)
    KAVO_FIELD(UIType, type)
    /// The screen's QML type, compiled at its first opening. Unset, it is the id's name followed by "Screen".
    KAVO_FIELD(QString, reference)

public:
    QString SceneName() const { return reference.isEmpty() ? EnumName(uiId) + "Screen" : reference; }
};

/// The screens of one frame, from the lowest layer to the highest.
class UIFrameSetting : public SceneData {
    KAVO_DATA
    Q_CLASSINFO("DefaultProperty", "uiConfigs")
    KAVO_LIST(UIConfig, uiConfigs)
    KAVO_OPTIONAL_REF(QQuickItem, sortLayerAsCanvas)
};

/// Creates the screens of its setting on first request, and from then on shows and hides them.
class UIFrame2 : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIFrameSetting, setting)

public:
    /// A request for a screen of another frame does nothing here.
    void Request(const UIRequest& request);

private:
    UIObject* Create(UIId id);
    UIObject* GetOrCreate(UIId id);
    void Close(UIId id, bool haveAnimation);
    void CloseAll();
    void Switch(const UIRequest& request);
    void Destroy(UIId id);

    QList<UIObject*> _createdUis;
};

/// Hands the screen requests on the bus to one frame.
class RequestUIEventListener : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIFrame2, frame)

private:
    void OnCreated() override;
};

} // namespace kavo
