#pragma once

#include "engine/json/Json.h"
#include "net/link/Envelope.h"

#include <any>
#include <functional>

namespace kavo {

/// Builds and sends one command: `Message::Instance().SetId(id).SetRequest(record).Send()`.
class Message {
public:
    using Callback = std::function<void(const std::any& reply)>;

    static Message Instance() { return {}; }

    Message& SetId(const QString& id);

    template <class Request>
    Message& SetRequest(const Request& request) {
        _requestData.data = Json::Raw{Json::Write(request)};
        return *this;
    }

    /// Calls back once, with the bus data of the next event that is named after the command. A refusal, or a link
    /// that ends first, cancels the callback: it would otherwise take the reply to a later attempt.
    Message& SetResponse(Callback callback);

    /// Answers whether the command left. Without an open link it is dropped, and the wait panel goes down. A tap's
    /// copy of a frame that an earlier tap sent, and whose answer is on its way, does not leave either.
    bool Send() const;

private:
    void AwaitResponse() const;

    RequestData _requestData;
    Callback _callback;
};

} // namespace kavo
