#pragma once

#include "wallet/chain/Web3Contract.h"
#include "wallet/chain/Web3Convert.h"

namespace kavo {

/// A token contract: the player's balance, and what the game may spend of it.
class Web3Token : public Web3Contract {
public:
    virtual ~Web3Token() = default;

    const QString& Name() const { return _name; }
    int Decimals() const { return _decimals; }

    /// The balance in whole tokens; none when it could not be read.
    Task<std::optional<int>> GetToken() const;
    /// In the token's smallest unit; -1, after a toast, when it could not be read.
    Task<BigInteger> CheckAllowance() const;
    void Approve() const { SendTransaction(); }
    /// Opens the page on which this token is bought for the stablecoin; false when nothing could open it.
    bool SwapToken() const;

    /// Only Pebran crosses the bridge; for any other token these throw.
    virtual void Deposit(int number) const;
    virtual void WithDraw(int number) const;

protected:
    /// The name is also that of the ABI file.
    Web3Token(const QString& name, const QString& contract, int decimals = Web3Convert::EtherDecimals);

private:
    QString _name;
    int _decimals;
};

class Web3PebranToken : public Web3Token {
public:
    explicit Web3PebranToken(const QString& contract) : Web3Token("PEBRAN", contract) {}

    void Deposit(int /*number*/) const override { SendTransaction(); }
    void WithDraw(int /*number*/) const override { SendTransaction(); }
};

class Web3KavoToken : public Web3Token {
public:
    explicit Web3KavoToken(const QString& contract) : Web3Token("KAVO", contract) {}
};

class Web3SolixToken : public Web3Token {
public:
    explicit Web3SolixToken(const QString& contract) : Web3Token("SOLIX", contract, 9) {}
};

class Web3BusdToken : public Web3Token {
public:
    explicit Web3BusdToken(const QString& contract) : Web3Token("BUSD", contract) {}
};

} // namespace kavo
