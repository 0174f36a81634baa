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
    /// Stays made once made, for a screen that keeps what it heard while closed.
    KAVO_FIELD(bool, keep)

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

/// Creates the screens of its setting on first request, and from then on shows and hides them. Of the closed screens it
/// keeps those opened last. Soon after it makes another, it lets go of older ones, unless their setting keeps them or a
/// call on the clock is still due to them; such a screen is made afresh at its next opening, and catches up as a screen
/// opened late does.
/// When another player logs in it lets go of every closed screen, kept or not, so that no list, counter or choice that
/// a screen held for the earlier player can be shown to the next.
class UIFrame2 : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIFrameSetting, setting)
    KAVO_FIELD(int, keepClosed, 4)

public:
    /// A request for a screen of another frame does nothing here.
    void Request(const UIRequest& request);

private:
    void OnCreated() override;
    UIObject* Create(UIId id);
    UIObject* GetOrCreate(UIId id);
    void Close(UIId id, bool haveAnimation);
    void CloseAll();
    void Switch(const UIRequest& request);
    void Destroy(UIId id);
    void Used(UIObject* screen);
    void LetGoOfUnusedSoon();
    void LetGoOfUnused();
    void LetGoOfClosed();

    QList<UIObject*> _createdUis;
    /// The screens that were opened and may be let go of, the least recently opened first.
    QList<UIObject*> _byUse;
    bool _lettingGo = false;
};

/// Hands the screen requests on the bus to one frame.
class RequestUIEventListener : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIFrame2, frame)

private:
    void OnCreated() override;
};

} // namespace kavo
