#pragma once

#include "core/events/ScreenID.h"
#include "engine/text/Format.h"
#include "ui/controllers/UIMember.h"

namespace kavo {

/// Names the event by which a screen or a class of members says that it was entered or left.
class UIEvent : public SceneData {
    KAVO_BASE
    enum class Action { Enter, Exit };
    Q_ENUM(Action)
    KAVO_FIELD(Action, action)

    virtual QString GetEventName() const = 0;

    template <class Owner>
    static QString GetEventName(Action action, Owner owner) {
        return Format("{0}{1}", EnumName(action), EnumName(owner));
    }
};

class UIMemberEvent : public UIEvent {
    KAVO_DATA
    KAVO_FIELD(Classification, memberType)

    QString GetEventName() const override { return UIEvent::GetEventName(action, memberType); }
    static QString GetEventNameUIMemberEnter(Classification type) { return UIEvent::GetEventName(Action::Enter, type); }
    static QString GetEventNameUIMemberExit(Classification type) { return UIEvent::GetEventName(Action::Exit, type); }
};

class ScreenEvent : public UIEvent {
    KAVO_DATA
    KAVO_FIELD(ScreenID, screenID)

    QString GetEventName() const override { return UIEvent::GetEventName(action, screenID); }
    static QString GetEventNameScreenEnter(ScreenID screen) { return UIEvent::GetEventName(Action::Enter, screen); }
    static QString GetEventNameScreenExit(ScreenID screen) { return UIEvent::GetEventName(Action::Exit, screen); }
};

/// Several such events that share one handler.
class UIEventGroup : public SceneData {
    KAVO_DATA
    KAVO_LIST(UIMemberEvent, uiMemberEvents)
    KAVO_LIST(ScreenEvent, screenEvents)

    void StartListening(const Bus::Handler& callback) const;
};

/// Shows and hides its object as the listed screens come and go.
class UIMemberEventBasedOpener : public Dovrel::UIFramework::Member::UIMember {
    KAVO_COMPONENT
    KAVO_REF(UIEventGroup, enableOnEvents)
    KAVO_REF(UIEventGroup, disableOnEvents)

    int ExecutionOrder() const override { return 100; }

private:
    void OtherActionOnAwake() override;
};

} // namespace kavo
