/*
 * Sends screen requests over the bus and remembers, per game, which one is being sent. Handling a
 * request may send another, which replaces the bus data, so the outer one is put back afterwards
 * for the listeners still to come.
 */
#include "ui/flow/UIRequest.h"

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"
#include "engine/core/Game.h"
#include "ui/flow/ActiveUIs.h"

#include <QScopedValueRollback>

namespace kavo {
namespace {

struct RequestInFlight {
    const UIRequest* request = nullptr;
};

} // namespace

const UIRequest UIRequest::ShowDelayPanel{UIAction::Open, UIId::DelayResponsePanel};
const UIRequest UIRequest::HideDelayPanel{UIAction::Close, UIId::DelayResponsePanel};

void UIRequest::SendRequest() const {
    const UIRequest*& inFlight = PerGame<RequestInFlight>().request;
    const UIRequest* outer = inFlight;
    // Since inFlight is a reference, the rollback writes the outer pointer back into the per-game
    // slot, and no pointer to a finished request stays there.
    const QScopedValueRollback sending(inFlight, this);
    Bus::Emit(EventName::UI::RequestScreen, *this);
    if (outer) {
        // Some frames have yet to hear the request whose handling sent this one.
        Bus::SetData(EventName::UI::RequestScreen, *outer);
    }
}

void UIRequest::SendFromControl() const {
    const bool opens = action == UIAction::Open || action == UIAction::OpenNew || action == UIAction::Switch;
    // Only openings are held back; a Close or Destroy goes out whatever the screen's state.
    if (!opens || !ActiveUIs::IsActive(id)) {
        SendRequest();
    }
}

void UIRequestExtension::SendRequest(const QList<UIRequestAsset*>& requests) {
    for (const UIRequestAsset* request : requests) {
        request->SendRequest();
    }
}

KAVO_REGISTER(UIAction, UIRequestAsset)

} // namespace kavo

#include "moc_UIRequest.cpp"
