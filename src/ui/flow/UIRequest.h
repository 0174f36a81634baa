#pragma once

#include "engine/scene/SceneData.h"
#include "ui/flow/UIId.h"

#ifndef Q_MOC_RUN
#include <any>
#endif

namespace kavo {

KAVO_ENUM(UIAction, Unset, Open, OpenNew, Close, Switch, New, Destroy)

/// Asks the frames to open, close or switch a screen.
struct UIRequest {
    UIAction action = UIAction::Unset;
    UIId id{};
    bool haveAnimation = false;
    /// Handed to the screen that is opened.
    std::any data;

    static const UIRequest ShowDelayPanel;
    static const UIRequest HideDelayPanel;

    void SendRequest() const;
    /// What a control sends when it is tapped: a screen that is open already, or still opening, is not opened
    /// again, so that a second tap makes no second copy of it.
    void SendFromControl() const;
};

/// A request written in a scene, as `UIRequest { action: UIAction.Open; uiId: UIId.InfoPopup }`.
class UIRequestAsset : public SceneData {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIRequest)

public:
    KAVO_FIELD(UIAction, action)
    KAVO_FIELD(UIId, uiId)
    KAVO_FIELD(bool, haveAnimation)
    KAVO_ACTION(send, SendRequest)

    void SendRequest() const { SendWith({}); }
    void SendWith(std::any data) const { UIRequest{action, uiId, haveAnimation, std::move(data)}.SendRequest(); }
    void SendFromControl(std::any data = {}) const {
        UIRequest{action, uiId, haveAnimation, std::move(data)}.SendFromControl();
    }
};

namespace UIRequestExtension {

/// Sends the requests in list order.
void SendRequest(const QList<UIRequestAsset*>& requests);

} // namespace UIRequestExtension
} // namespace kavo
