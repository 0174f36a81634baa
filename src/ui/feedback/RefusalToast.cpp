/*
 * Listens for the error event of each listed command while enabled, and turns a non-empty error
 * text into a danger toast.
 */
#include "ui/feedback/RefusalToast.h"

#include "core/events/EventName.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

void RefusalToast::OnEnabled() {
    for (const QString& command : std::as_const(commands)) {
        const QString event = EventName::Server::GetErrorEventName(command);
        // The name is captured by value, because the handler runs after this loop pass has ended.
        ListenWhileEnabled(event, [event] {
            if (const auto error = Bus::DataOr<QString>(event); !error.isEmpty()) {
                ToastData{error, ToastLevel::Danger}.Show();
            }
        });
    }
}

KAVO_REGISTER(RefusalToast)

} // namespace kavo

#include "moc_RefusalToast.cpp"
