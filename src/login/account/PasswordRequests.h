#pragma once

#include "core/utils/HashUtility.h"
#include "engine/json/Json.h"
#include "login/account/AccountRole.h"

namespace kavo {

/// A request that holds a password, which leaves the client only as its digest.
class IHashPasswordRequest {
public:
    virtual ~IHashPasswordRequest() = default;

    /// The request as it is sent.
    virtual Json::Raw HashPassword() const = 0;

protected:
    template <class Request>
    static Json::Raw WithDigest(Request request, QString Request::*password) {
        request.*password = DV::Security::HashUtility::MD5Hash(request.*password);
        return {Json::Write(request)};
    }
};

/// The data of "LOGIN_BY_PASSWORD".
class ILoginByHashPasswordRequest : public IHashPasswordRequest {};

/// The data of "SET_PASSWORD".
class IBindingPasswordRequest : public IHashPasswordRequest {
public:
    virtual AccountRole GetAccountRole() const = 0;
};

struct LoginByHashMasterPasswordRequest : ILoginByHashPasswordRequest {
    QString address;
    QString masterPassword;
    KAVO_JSON(address, masterPassword)

    LoginByHashMasterPasswordRequest(QString address, QString password)
        : address(std::move(address)), masterPassword(std::move(password)) {}

    Json::Raw HashPassword() const override {
        return WithDigest(*this, &LoginByHashMasterPasswordRequest::masterPassword);
    }
};

struct LoginByHashSlavePasswordRequest : ILoginByHashPasswordRequest {
    QString address;
    QString slavePassword;
    KAVO_JSON(address, slavePassword)

    LoginByHashSlavePasswordRequest(QString address, QString password)
        : address(std::move(address)), slavePassword(std::move(password)) {}

    Json::Raw HashPassword() const override {
        return WithDigest(*this, &LoginByHashSlavePasswordRequest::slavePassword);
    }
};

struct BindingMasterPasswordRequest : IBindingPasswordRequest {
    QString masterPassword;
    KAVO_JSON(masterPassword)

    explicit BindingMasterPasswordRequest(QString password) : masterPassword(std::move(password)) {}

    Json::Raw HashPassword() const override { return WithDigest(*this, &BindingMasterPasswordRequest::masterPassword); }
    AccountRole GetAccountRole() const override { return AccountRole::Master; }
};

struct BindingSlavePasswordRequest : IBindingPasswordRequest {
    QString slavePassword;
    KAVO_JSON(slavePassword)

    explicit BindingSlavePasswordRequest(QString password) : slavePassword(std::move(password)) {}

    Json::Raw HashPassword() const override { return WithDigest(*this, &BindingSlavePasswordRequest::slavePassword); }
    AccountRole GetAccountRole() const override { return AccountRole::Slave; }
};

} // namespace kavo
