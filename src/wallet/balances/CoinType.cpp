/*
 * Maps a coin to the money type it is stored under and to the token that reads it from the chain.
 * `CoinBalanceText` uses both for one balance, so the two switches must agree, or one coin's
 * balance would be stored as another's.
 */
#include "wallet/balances/CoinType.h"

#include "wallet/chain/Web3Controller.h"

namespace kavo {

MoneyType CoinTypeExtension::ToMoneyType(CoinType coinType) {
    switch (coinType) {
    case CoinType::Kavo:
        return MoneyType::Kavo;
    case CoinType::Solix:
        return MoneyType::Solix;
    case CoinType::BUsd:
        return MoneyType::BUsd;
    }
    // Reached only by a number cast to the enum, such as 0 or 4.
    throw std::out_of_range("no such coin");
}

const Web3Token& CoinTypeExtension::GetWeb3Token(CoinType coinType) {
    switch (coinType) {
    case CoinType::Kavo:
        return Web3Controller::Instance()->KavoToken();
    case CoinType::Solix:
        return Web3Controller::Instance()->SolixToken();
    case CoinType::BUsd:
        return Web3Controller::Instance()->BusdToken();
    }
    throw std::out_of_range("no such coin");
}

KAVO_REGISTER(CoinType)

} // namespace kavo

#include "moc_CoinType.cpp"
