#pragma once

#include "engine/net/ContractGateway.h"

namespace kavo {

/// One contract as the player who is logged in now sees it.
class Web3Contract {
public:
    Web3Contract(QString contract, QString abi) : _contract(std::move(contract)), _abi(std::move(abi)) {}

    const QString& Contract() const { return _contract; }
    const QString& Abi() const { return _abi; }
    static QString Account();

    Task<ContractAnswer> Read(const QString& method, const QStringList& arguments) const;

protected:
    /// Reads what the account has granted the game's spender.
    Task<ContractAnswer> ReadGrant(const QString& method) const;
    static void ReportUnreadableGrant();

    /// A transaction needs the wallet's signature, and a phone has no wallet: nothing is sent. Whatever a transaction
    /// made elsewhere does to the game arrives as a notice from the server.
    static void SendTransaction() {}

private:
    QString _contract;
    QString _abi;
};

} // namespace kavo
