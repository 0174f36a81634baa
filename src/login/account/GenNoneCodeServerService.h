#pragma once

#include "net/services/ServerService.h"

namespace kavo {

struct GenNonCodeRequest {
    QString address;
    KAVO_JSON(address)
};

struct GenNoneCodeResponse {
    QString code;
    KAVO_JSON(code)
};

struct VerifySignatureRequest {
    QString address;
    QString signature;
    KAVO_JSON(address, signature)
};

struct VerifySignatureResponse {
    QString token;
    KAVO_JSON(token)
};

/// Starts the wallet login by asking for a nonce to sign; `NetworkService` takes it from there.
class GenNoneCodeServerService : public ServerService<GenNoneCodeServerService, GenNoneCodeResponse> {
public:
    GenNoneCodeServerService() : ServerService(EventName::Server::GenNoneCode) {}

    static void SendRequest(const GenNonCodeRequest& request) { Send(request); }
};

} // namespace kavo
