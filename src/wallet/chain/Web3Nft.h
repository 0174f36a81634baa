#pragma once

#include "wallet/chain/Web3Contract.h"

namespace kavo {

/// The heroes as the chain holds them.
class Web3Hero : public Web3Contract {
public:
    Web3Hero();

    /// Whether the game may move the player's heroes; false, after a toast, when that could not be read.
    Task<bool> CheckApproveTreeNFT() const;
    void ApproveTreeNFT() const { SendTransaction(); }
    void BreedHero(qint64 /*hero1*/, qint64 /*hero2*/) const { SendTransaction(); }
    void FusionHero(qint64 /*mainHero*/, qint64 /*supportHero*/) const { SendTransaction(); }

    const QString abiBreeding;
    const QString abiFusion;
};

/// The trees as the chain holds them.
class Web3Tree : public Web3Contract {
public:
    Web3Tree();

    void OpenTree(int /*quantity*/) const { SendTransaction(); }
};

} // namespace kavo
