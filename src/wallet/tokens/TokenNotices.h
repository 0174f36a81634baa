#pragma once

#include "net/services/ServerService.h"
#include "wallet/tokens/ITokenHasChangedService.h"

namespace kavo {

/// The data of every token notice.
struct TokenHasChangedResponse {
    static constexpr bool IsValueRecord = true;

    /// The Pebran balance after the movement.
    std::optional<qint64> pbrToken;
    KAVO_JSON(pbrToken)

    /// The present balance when the notice names none.
    int NewBalance() const;
};

/// Keeps the server's word on the Pebran balance, which `PEBRANToken` follows.
class TokenHasChangedServerService : public ServerService<TokenHasChangedServerService, TokenHasChangedResponse> {
public:
    TokenHasChangedServerService() : ServerService(EventName::Server::TokenHasChanged) {}
};

/// Keeps the last notice of one command whose data is the new Pebran balance.
template <class Self>
class TokenNoticeService : public ServerService<Self, TokenHasChangedResponse, NoPlayerState, ITokenHasChangedService> {
public:
    int GetNewPebran() const override { return Self::Response().data.NewBalance(); }

protected:
    using ServerService<Self, TokenHasChangedResponse, NoPlayerState, ITokenHasChangedService>::ServerService;
};

class DepositTokenSererService : public TokenNoticeService<DepositTokenSererService> {
public:
    DepositTokenSererService() : TokenNoticeService(EventName::Server::DepositToken) {}
};

class WithDrawTokenSererService : public TokenNoticeService<WithDrawTokenSererService> {
public:
    WithDrawTokenSererService() : TokenNoticeService(EventName::Server::WithDrawToken) {}
};

class WithDrawTokenCancelSererService : public TokenNoticeService<WithDrawTokenCancelSererService> {
public:
    WithDrawTokenCancelSererService() : TokenNoticeService(EventName::Server::WithDrawTokenCancel) {}
};

/// After a finished withdrawal it also asks whether another is allowed.
class WithDrawTokenSuccessSererService : public TokenNoticeService<WithDrawTokenSuccessSererService> {
public:
    WithDrawTokenSuccessSererService() : TokenNoticeService(EventName::Server::WithDrawTokenSuccess) {}

    static void OnWithDrawSuccess();

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
