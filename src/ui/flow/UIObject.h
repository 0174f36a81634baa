#pragma once

#include "engine/scene/Component.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

/// A switch hides the open screens of one type in one frame.
KAVO_ENUM(UIType, Unset, Window, Popup, Panel, Other)

/// Sits on the root of every screen, and opens and closes it.
class UIObject : public Component {
    KAVO_COMPONENT
    Q_PROPERTY(UIId uiId READ Id NOTIFY identified)

public:
    UIId Id() const { return _id; }
    UIType Type() const { return _type; }
    /// The screen's place in its frame's setting; higher layers are drawn above.
    qsizetype Layer() const { return _layer; }
    void Identify(UIId id, UIType type, qsizetype layer);

    /// What the request that last opened the screen carried.
    const std::any& Data() const { return _data; }

    /// Opening an open screen runs all of this again, but does not enable its components again.
    void Open(std::any data, bool haveAnimation);
    void Open(const UIRequest& request) { Open(request.data, request.haveAnimation); }
    void Close(bool haveAnimation);
    void Close(const UIRequest& request) { Close(request.haveAnimation); }
    /// Closes at once and leaves `ActiveUIs` to the caller.
    void Hide();

    QList<UIId> UseScreens() const;

signals:
    /// At every opening, before the screen is shown.
    void opening();
    void identified();

private:
    void RequestUseScreens(UIAction action, bool haveAnimation) const;
    Routine CloseAfterAnimation();
    void FinishClosing();

    UIId _id{};
    UIType _type = UIType::Unset;
    qsizetype _layer = 0;
    std::any _data;
    Job _closing;
};

} // namespace kavo
