#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

#ifndef Q_MOC_RUN
#include "net/link/Message.h"
#endif

namespace kavo {

KAVO_ENUM(MessageEnum, JoinArenaPvP = 0, JoinArenaPvE = 1, LeaveArena = 2)

/// Lets a scene send one of the arena's commands without code of its own.
class MessageSender : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(MessageEnum, messageToScreen)
    KAVO_ACTION(sendMessage, SendMessage)

    void SendMessage();

    template <class... Request>
    static void SendMessageNoneResponse(const QString& id, const Request&... data) {
        Message message = Message::Instance().SetId(id);
        (message.SetRequest(data), ...);
        message.Send();
    }
};

/// Sends its command when a button is clicked.
class MessageButtonSender : public MessageSender {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override { On(button, &Button::clicked, &MessageSender::SendMessage); }
};

} // namespace kavo
