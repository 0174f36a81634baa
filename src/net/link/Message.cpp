#include "net/link/Message.h"

#include "core/events/EventName.h"
#include "core/utils/KLogger.h"
#include "engine/input/PointerArea.h"
#include "net/link/ReplyWaits.h"
#include "net/link/WebSocketController.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

Message& Message::SetId(const QString& id) {
    _requestData.id = id;
    return *this;
}

Message& Message::SetResponse(Callback callback) {
    _callback = std::move(callback);
    return *this;
}

bool Message::Send() const {
    // Only the id: a frame can hold a digest, a signature or a token.
    KLogger::LogLog("Send: <color=#00B0F0>" + _requestData.id + "</color>");
    const QString frame = _requestData.ConvertToJson();
    const bool byTap = PointerArea::IsTapping();
    if (byTap && ReplyWaits::IsRepeatedTap(_requestData.id, frame)) {
        // The first tap's frame is on its way, and its answer will be handled as the first tap's. Not sent, so that
        // the caller files nothing of its own beside the first tap's request.
        KLogger::LogLog("Not sent again by a second tap: " + _requestData.id);
        return false;
    }
    if (!WebSocketController::Instance()->Send(frame)) {
        UIRequest::HideDelayPanel.SendRequest();
        return false;
    }
    ReplyWaits::Sent(_requestData.id);
    if (byTap) {
        ReplyWaits::SentByTap(_requestData.id, frame);
    }
    if (_callback) {
        AwaitResponse();
    }
    return true;
}

void Message::AwaitResponse() const {
    const QString& id = _requestData.id;
    const auto listeners = std::make_shared<QList<Subscription>>();
    const auto cancel = [listeners] {
        for (Subscription& listener : *listeners) {
            listener.Cancel();
        }
    };
    listeners->append(Bus::Subscribe(id, nullptr, [id, cancel, callback = _callback] {
        cancel();
        callback(std::any(Bus::Slot(id)));
    }));
    listeners->append(Bus::Subscribe(EventName::Server::GetErrorEventName(id), nullptr, cancel));
    listeners->append(Bus::Subscribe(EventName::Server::Connect, nullptr, cancel));
}

} // namespace kavo
