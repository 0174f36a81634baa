/*
 * Sends a toast over the bus to whichever panel listens, and looks up the shared set of toast
 * assets by name.
 */
#include "ui/feedback/ToastData.h"

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"
#include "engine/scene/QmlHost.h"

namespace kavo {

void ToastData::Show() const {
    Bus::Emit(EventName::ScreenEvent::ShowToastPanel, *this);
}

const OridaneToastDataSet& OridaneToastDataSet::Current() {
    return QmlHost::Instance().DataAsset<OridaneToastDataSet>("Toasts");
}

KAVO_REGISTER(ToastLevel, ToastAsset, OridaneToastDataSet)

} // namespace kavo

#include "moc_ToastData.cpp"
