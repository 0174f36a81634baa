#pragma once

#include "core/startup/Singleton.h"
#include "ui/feedback/ToastData.h"
#include "wallet/chain/Web3Nft.h"
#include "wallet/chain/Web3Token.h"
#include "wallet/chain/WithDrawTokenInfo.h"

namespace kavo {

/// The client's only road to the chain: hands out the contracts' wrappers, each made at its first use.
class Web3Controller : public Singleton<Web3Controller> {
    KAVO_COMPONENT

    const Web3PebranToken& PebranToken();
    const Web3KavoToken& KavoToken();
    const Web3SolixToken& SolixToken();
    const Web3BusdToken& BusdToken();
    const Web3Hero& OridaneHero();
    const Web3Tree& RealTree();

    /// Throws when the client carries no such file.
    static QString GetAbi(const QString& name);
    const QString& GetAbiReward();
    static void ShowToastPanel(const QString& content, ToastLevel level);

    /// Logs how much the account has withdrawn so far.
    void GetTotalClaim(const QString& account);
    /// When no fee can be had, the player is told why and the fee is the whole amount.
    static Task<WithDrawTokenInfo> GetWithdrawTokenInfo(const QString& address);

    /// Boxes and packs are worked by the wallet, which a phone does not have.
    static void AssembleIntoBox(int /*fragmentType*/) {}
    static void PackIntoBox(int /*fragmentType*/, int /*quantity*/) {}
    static void UnboxIntoInventory(qint64 /*boxID*/) {}
    static void UnpackIntoInventory(qint64 /*packID*/) {}

private:
    std::optional<Web3PebranToken> _pebranToken;
    std::optional<Web3KavoToken> _kavoToken;
    std::optional<Web3SolixToken> _solixToken;
    std::optional<Web3BusdToken> _busdToken;
    std::optional<Web3Hero> _oridaneHero;
    std::optional<Web3Tree> _realTree;
    QString _abiReward;
};

} // namespace kavo
