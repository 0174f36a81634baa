/*
 * Opens a screen and announces its entering and leaving. The announcements hang on the component
 * being enabled or disabled, so they also cover a screen that is shown or hidden without Open or
 * Close.
 */
#include "ui/controllers/AScreenController.h"

#include "net/services/NetworkService.h"
#include "ui/controllers/UIEvent.h"

namespace kavo {

void AScreenController::OpenWithData(const std::any& data) {
    // The id goes out before the screen is activated, and the data is handed over last.
    Bus::Emit(EventName::ScreenEvent::ScreenOpeningID, screenId);
    SetActive(true);
    HandleDataOpenScreenRequest(data);
}

void AScreenController::OnEnabled() {
    if (GetConditionEmitEventEnableDisable()) {
        Bus::Emit(UIMemberEvent::GetEventNameUIMemberEnter(classification));
        Bus::Emit(ScreenEvent::GetEventNameScreenEnter(screenId));
        // This hook runs before OtherActionOnEnable, so the screen data that
        // AKavoScreenControllerT publishes in it is on the bus by then.
        OtherActionOnEmitEvent();
        OtherActionOnEnable();
    }
}

void AScreenController::OnDisabled() {
    if (GetConditionEmitEventEnableDisable()) {
        Bus::Emit(UIMemberEvent::GetEventNameUIMemberExit(classification));
        Bus::Emit(ScreenEvent::GetEventNameScreenExit(screenId));
        OtherActionOnDisable();
    }
}

bool AKavoScreenController::GetConditionEmitEventEnableDisable() const {
    return emitEvenEnableDisableWithoutLogin || !NetworkService::IsNotLogged();
}

KAVO_REGISTER(AScreenController, AKavoScreenController)

} // namespace kavo

#include "moc_AScreenController.cpp"
