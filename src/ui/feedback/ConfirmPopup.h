#pragma once

#include "engine/graphics/Label.h"
#include "ui/flow/UIObject.h"
#include "ui/widgets/ClickAction.h"

namespace kavo {

KAVO_ENUM(ConfirmID, BuyPvpTicket = 10)

/// What the confirm popup is opened with.
struct ConfirmPopupData {
    ConfirmID id = ConfirmID::BuyPvpTicket;
    QString title;
    QString content;
};

/// Says on the bus which action the player has confirmed.
class ConfirmButton : public ClickAction {
    KAVO_COMPONENT
    KAVO_FIELD(ConfirmID, confirmID, ConfirmID::BuyPvpTicket)

    void SetConfirmID(ConfirmID id) { confirmID = id; }

private:
    void OnClick() override;
};

/// Shows the question that its screen was opened with.
class ConfirmPopup : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIObject, owner)
    KAVO_REF(Label, titleText)
    KAVO_REF(Label, contentText)
    KAVO_REF(ConfirmButton, confirmButton)

private:
    void OnEnabled() override;
};

/// Tells the scene of every confirmation while it is enabled.
class OnConfirmEventInvoker : public Component {
    KAVO_COMPONENT

signals:
    void confirmed();

private:
    void OnEnabled() override;
};

/// Opens the confirm popup with the question for its action.
class OpenConfirmPopupButton : public ClickAction {
    KAVO_COMPONENT
    KAVO_FIELD(ConfirmID, confirmID, ConfirmID::BuyPvpTicket)

private:
    void OnClick() override;
    QString Content() const;
};

} // namespace kavo
