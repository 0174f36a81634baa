/*
 * Sends a change of nation and, on success, writes the new code into the login data.
 */
#include "nation/SetNationServerService.h"

#include "login/account/LoginServerService.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

void SetNationServerService::SendRequest(const NationRequest& request) {
    if (SendAndWait(request)) {
        Instance().ThisPlayer().sent.Add(request.nationCode);
    }
}

void SetNationServerService::OnReply(Reply& reply) {
    EndWait();
    // The reply gives only the toast's text, so the code noted at sending is used. Taking it
    // before the error check keeps a refused code from the next reply.
    const std::optional<QString> sent = ThisPlayer().sent.Take();
    if (reply.IsError()) {
        ToastData{reply.error, ToastLevel::Danger}.Show();
        return;
    }
    if (sent) {
        LoginServerService::SetNation(*sent);
    }
    ToastData{reply.data, ToastLevel::Safe}.Show();
}

} // namespace kavo
