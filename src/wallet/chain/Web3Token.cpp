/*
 * Reads a token's balance and allowance, opens its swap page, and supplies the throwing defaults
 * for Deposit and WithDraw. Reads go through Web3Contract for the account logged in at the time of
 * the call, and their text answers are converted in the mapped callbacks.
 */
#include "wallet/chain/Web3Token.h"

#include "core/settings/Settings.h"
#include "core/utils/KLogger.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "wallet/chain/BlockChainConfig.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {

Web3Token::Web3Token(const QString& name, const QString& contract, int decimals)
    : Web3Contract(contract, Web3Controller::GetAbi(name)), _name(name), _decimals(decimals) {}

Task<std::optional<int>> Web3Token::GetToken() const {
    KLogger::LogLog("Get Token: " + Account() + " => " + Contract());
    // Without an account there is nothing to ask the chain, so the balance is a known 0, not the
    // empty optional of a failed read.
    if (Account().isEmpty()) {
        return Task<std::optional<int>>::Ready(0);
    }
    return Read("balanceOf", {Account()}).Map([name = _name, decimals = _decimals](const ContractAnswer& answer) {
        if (!answer.IsSuccess()) {
            KLogger::LogLog("Something is wrong: " + answer.error);
            return std::optional<int>();
        }
        KLogger::LogLog("Get Token Response: " + name + " - " + answer.text);
        // With 18 decimals "2500000000000000000" gives 2, as the fraction is cut off. With 9
        // decimals 18 digits are dropped too, so 5000000000000000000 gives 5, meaning five billion
        // tokens.
        return Web3Convert::EtherToInt(answer.text, decimals);
    });
}

Task<BigInteger> Web3Token::CheckAllowance() const {
    return ReadGrant("allowance").Map([](const ContractAnswer& answer) {
        KLogger::LogLog("Allowance: " + answer.text);
        const std::optional<BigInteger> allowance = BigInteger::Parse(answer.text);
        if (!allowance) {
            ReportUnreadableGrant();
        }
        // -1 keeps a failed read apart from an allowance of 0, which is a valid answer.
        return allowance.value_or(-1);
    });
}

bool Web3Token::SwapToken() const {
    const ChainSettings& chain = Settings::Current().chain;
    // The stablecoin's contract is the input currency and this token's the output; swapping the
    // two would offer a sale.
    return Application::OpenUrl(
        FormatUrl(BlockChainConfig::requestSwapToken, chain.urlSwapToken, chain.busdTokenContract, Contract()));
}

void Web3Token::Deposit(int /*number*/) const {
    throw std::logic_error("depositing is not implemented for " + _name.toStdString());
}

void Web3Token::WithDraw(int /*number*/) const {
    throw std::logic_error("withdrawing is not implemented for " + _name.toStdString());
}

} // namespace kavo
