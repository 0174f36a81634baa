/*
 * Keeps the terms widgets in step through the popup's screen data instead of direct links. A
 * widget publishes one changed flag, and the widgets that listen on the channel reflect the whole
 * data.
 */
#include "login/signin/Terms.h"

#include "core/events/EventName.h"

namespace kavo {

void TermsWidget::OnCreated() {
    const KavoScreenDataReceiveService channel(ScreenOwnerID);
    // The channel is captured by value because the local one ends with this function, while the
    // listener stays.
    channel.AddListener(this, [this, channel] { Reflect(channel.GetScreenData<TermsPopupData>()); });
}

void TermsWidget::Publish(bool TermsPopupData::*field, bool value) {
    if (auto terms = Bus::Data<TermsPopupData>(EventName::ScreenEvent::GetScreenDataEventName(ScreenOwnerID))) {
        (*terms).*field = value;
        KavoScreenDataChangeService(ScreenOwnerID).EmitEventDataChanged(*terms);
    }
}

void AgreeTermToggle::OnCreated() {
    TermsWidget::OnCreated();
    On(agreeToggle, &Toggle::isOnChanged, &AgreeTermToggle::SetIsAgree);
    agreeToggle->SetIsOn(false);
}

void AcceptTermButton::OnCreated() {
    TermsWidget::OnCreated();
    On(acceptButton, &Button::clicked, SetIsAccepted);
    SetDefaultInteractableAcceptButton();
}

void AcceptedTermsToggle::Reflect(const TermsPopupData& terms) {
    // Only ever switches the box on: data with either flag false leaves it as the player set it.
    if (terms.isAgreed && terms.isAccepted) {
        toggle->SetIsOn(true);
    }
}

KAVO_REGISTER(TermsPopupController, TermsWidget, AgreeTermToggle, AcceptTermButton, AcceptedTermsToggle)

} // namespace kavo

#include "moc_Terms.cpp"
