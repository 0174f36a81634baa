#pragma once

#include <QString>

namespace kavo::BlockChainConfig {

// What is fixed about the REST API and the chain; hosts and contracts are in `Settings`. In each address template
// {0} is the base address.

inline const QString requestGetWithdrawInfo = "{0}/player/get-with-draw-fee?address={1}";
inline const QString requestOpenTreeInfo = "{0}/data/open-tree-info?address={1}";
inline const QString requestRemainingTree = "{0}/tree/get-remaining-tree?";
inline const QString requestSwapToken = "{0}/swap?inputCurrency={1}&outputCurrency={2}";

// The signed orders are of use only to a client that has a wallet.
inline const QString requestClaimToken = "{0}/player/with-draw-pbr-token?address={1}&quantity={2}";
inline const QString requestBreeding = "{0}/breeding?parent_code_1={1}&parent_code_2={2}&address={3}";
inline const QString requestFusion = "{0}/fusion?main_code={1}&support_code={2}&address={3}";
inline const QString requestOpenTree = "{0}/open_tree?quantity={1}&address={2}";

inline const QString chain = "ethereum";
inline const QString network = "mainnet";

} // namespace kavo::BlockChainConfig
