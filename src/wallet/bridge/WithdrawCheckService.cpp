/*
 * Requests the withdraw check for the current player, keeps the last readable answer and announces
 * it on the bus. The answer belongs to one player, so a player change clears it and a late reply
 * for an earlier player is dropped.
 */
#include "wallet/bridge/WithdrawCheckService.h"

#include "core/events/EventName.h"
#include "core/settings/Settings.h"
#include "core/utils/KLogger.h"
#include "engine/json/Json.h"
#include "engine/net/Url.h"
#include "net/services/NetworkService.h"

namespace kavo {

WithdrawCheckService::WithdrawCheckService() {
    Bus::Subscribe(EventName::Client::PlayerChanged, nullptr, [this] { _answer.reset(); });
}

const std::optional<WithdrawCheckData>& WithdrawCheckService::ResponseData() {
    return PerGame<WithdrawCheckService>()._answer;
}

void WithdrawCheckService::WithdrawCheckRequest() {
    // The address is captured when the request leaves, so that IsSelf can compare it with whoever
    // is logged in when the reply comes.
    WithdrawCheckResponse().Then(nullptr, [asker = NetworkService::PlayerInfo().address](const HttpResponse& response) {
        if (!response.IsSuccess()) {
            KLogger::LogError(response.error);
        } else if (NetworkService::IsSelf(asker)) {
            OnResponse(response.body);
        }
    });
}

Task<HttpResponse> WithdrawCheckService::WithdrawCheckResponse() {
    const QString url =
        FormatUrl(WithdrawCheckString, Settings::Current().claimApi, NetworkService::PlayerInfo().address);
    KLogger::LogLog("Send: <color=#00B0F0>" + url + "</color>");
    return Http::Get(url);
}

void WithdrawCheckService::OnResponse(const QByteArray& body) {
    KLogger::LogLog(body);
    const std::optional<WithdrawCheckData> answer = Json::Parse<WithdrawCheckData>(body);
    if (answer || body.trimmed().isEmpty()) {
        // Stored before the event goes out, because the listeners read the answer through
        // IsRefused and IsDataError rather than from the event.
        PerGame<WithdrawCheckService>()._answer = answer;
        Bus::Emit(EventName::Server::CheckCanWithdraw);
    }
}

} // namespace kavo
