#pragma once

#include "engine/json/Json.h"
#include "net/link/Envelope.h"

namespace kavo {

/// One received frame, parsed once for both routers and their services.
class ServerFrame {
public:
    /// The error of a reply whose members do not have the types of its record.
    static inline const QString Unreadable = "The server's reply could not be read";

    /// None for a text that is not JSON or names no command.
    static std::optional<ServerFrame> Parse(QByteArrayView text);

    template <class T>
    MessageResponse<T> Read() const {
        MessageResponse<T> response{.id = id, .error = error.value_or(QString())};
        std::optional<ResponseData<T>> payload = Json::Read<ResponseData<T>>(_document.Root());
        if (payload && payload->data) {
            response.data = *std::move(payload->data);
            response.hasData = true;
        } else if (!payload && response.error.isEmpty()) {
            response.error = Unreadable;
        }
        return response;
    }

    QString id;
    /// Present also when the server sent the empty text.
    std::optional<QString> error;

private:
    Json::Document _document;
};

} // namespace kavo
