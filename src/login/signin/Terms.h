#pragma once

#include "engine/widgets/Controls.h"
#include "ui/controllers/AScreenController.h"

namespace kavo {

/// How far the player has come with the terms of use.
struct TermsPopupData {
    bool isAgreed = false;
    bool isAccepted = false;
};

/// Holds the terms popup's data.
class TermsPopupController : public AKavoScreenControllerT<TermsPopupData> {
    KAVO_COMPONENT

private:
    void RegisterEventsOnAwake() override {}
};

/// The base of a widget that follows and changes the terms popup's data.
class TermsWidget : public Component {
    KAVO_BASE

    static constexpr ScreenID ScreenOwnerID = ScreenID::TermsPopup;

protected:
    void OnCreated() override;
    virtual void Reflect(const TermsPopupData& terms) = 0;
    /// Does nothing before the popup has published its data.
    static void Publish(bool TermsPopupData::*field, bool value);
};

/// The popup's box by which the player agrees.
class AgreeTermToggle : public TermsWidget {
    KAVO_COMPONENT
    KAVO_REF(Toggle, agreeToggle)

private:
    void OnCreated() override;
    void Reflect(const TermsPopupData& terms) override { agreeToggle->SetIsOn(terms.isAgreed); }
    void SetIsAgree() const { Publish(&TermsPopupData::isAgreed, agreeToggle->IsOn()); }
};

/// Accepts the terms, once the player has agreed to them.
class AcceptTermButton : public TermsWidget {
    KAVO_COMPONENT
    KAVO_REF(Button, acceptButton)

    void SetInteractableAcceptButton(bool isInteractable) { acceptButton->SetAllowedBy(this, isInteractable); }
    void SetDefaultInteractableAcceptButton() { SetInteractableAcceptButton(false); }

private:
    void OnCreated() override;
    void Reflect(const TermsPopupData& terms) override { SetInteractableAcceptButton(terms.isAgreed); }
    static void SetIsAccepted() { Publish(&TermsPopupData::isAccepted, true); }
};

/// Ticks the title screen's box when the terms have been accepted in their popup.
class AcceptedTermsToggle : public TermsWidget {
    KAVO_COMPONENT
    KAVO_REF(Toggle, toggle)

private:
    void Reflect(const TermsPopupData& terms) override;
};

} // namespace kavo
