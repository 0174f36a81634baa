/*
 * Builds a command in SendMessage and hands it to Message together with the caller's callback. The
 * named helpers supply the command id, the request if there is one, and the adapter that turns a
 * reply into text.
 */
#pragma once

#include "core/events/EventName.h"
#include "net/link/Message.h"

namespace kavo {

/// Sends a command past its service, with a callback for the one reply.
struct NetworkServiceSendMessage {
    using TextCallback = std::function<void(const QString& reply)>;

    struct SelectHeroRequest {
        QList<qint64> heroIds;
        QString gameMode;
        KAVO_JSON(heroIds, gameMode)
    };

    template <class... Request>
    static void SendMessage(const QString& id, Message::Callback callback, const Request&... data) {
        // The fold below sets a request only when one is passed; JoinArena passes none, so its
        // command leaves without one.
        Message message = Message::Instance().SetId(id).SetResponse(std::move(callback));
        (message.SetRequest(data), ...);
        message.Send();
    }

    static void SelectHero(const SelectHeroRequest& request, const TextCallback& callback) {
        SendMessage(EventName::Server::SelectTeamHero, AsText(callback), request);
    }

    static void JoinArena(const TextCallback& callback) { SendMessage(EventName::Server::JoinArena, AsText(callback)); }
    // The empty braces are an empty callback.
    static void GetHeroList() { SendMessage(EventName::Server::GetListHero, {}); }

private:
    static Message::Callback AsText(const TextCallback& callback) {
        // Captures a copy, since the caller's reference may be gone when the reply comes. The cast
        // throws if the reply holds anything but a QString.
        return [callback](const std::any& reply) { callback(std::any_cast<QString>(reply)); };
    }
};

} // namespace kavo
