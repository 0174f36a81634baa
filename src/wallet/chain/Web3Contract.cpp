/*
 * Sends contract reads through the gateway with the fixed chain and network, the configured RPC
 * and this wrapper's own contract and ABI.
 */
#include "wallet/chain/Web3Contract.h"

#include "core/settings/Settings.h"
#include "engine/json/Json.h"
#include "net/services/NetworkService.h"
#include "wallet/chain/BlockChainConfig.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {

QString Web3Contract::Account() {
    return NetworkService::PlayerInfo().address;
}

Task<ContractAnswer> Web3Contract::Read(const QString& method, const QStringList& arguments) const {
    return ContractGateway::Call(BlockChainConfig::chain, BlockChainConfig::network, _contract, _abi, method,
                                 Json::Write(arguments), Settings::Current().rpc);
}

Task<ContractAnswer> Web3Contract::ReadGrant(const QString& method) const {
    // Owner first, then spender: both the ERC-20 "allowance" and the NFT "isApprovedForAll" take
    // this pair, so one helper serves tokens and heroes.
    return Read(method, {Account(), Settings::Current().chain.approveContract});
}

void Web3Contract::ReportUnreadableGrant() {
    Web3Controller::ShowToastPanel("Got Error Allowance", ToastLevel::Danger);
}

} // namespace kavo
