#pragma once

#include "engine/json/Record.h"
#include "engine/net/Http.h"

namespace kavo {

/// The answer of the withdraw check.
struct WithdrawCheckData {
    /// Above 0 when the check itself failed.
    int errorCode = 0;
    bool canWithdraw = false;
    KAVO_JSON(Key("error_code", errorCode), Key("result", canWithdraw))
};

/// Asks the claim API whether the player may withdraw now, keeps the answer and announces it as "CheckCanWithdraw".
class WithdrawCheckService {
public:
    static inline const QString WithdrawCheckString = "{0}/player/can-claim-pbr-token?address={1}";

    WithdrawCheckService();

    /// A request that fails changes and announces nothing.
    static void WithdrawCheckRequest();
    static Task<HttpResponse> WithdrawCheckResponse();
    /// An empty body drops the kept answer; one that cannot be read is ignored.
    static void OnResponse(const QByteArray& body);

    static const std::optional<WithdrawCheckData>& ResponseData();
    static bool IsDataError() {
        const std::optional<WithdrawCheckData>& data = ResponseData();
        return !data || data->errorCode > 0;
    }
    static bool IsRefused() {
        const std::optional<WithdrawCheckData>& data = ResponseData();
        return data && !data->canWithdraw;
    }

private:
    std::optional<WithdrawCheckData> _answer;
};

} // namespace kavo
