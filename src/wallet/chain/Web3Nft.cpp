/*
 * Binds the hero and tree wrappers to their configured contracts and ABI files, and reads whether
 * the account lets the game move its heroes.
 */
#include "wallet/chain/Web3Nft.h"

#include "core/settings/Settings.h"
#include "engine/text/Numbers.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {

// The base is bound to the TreeNFT ABI; the other two are only kept as text. A missing file among
// the three makes the construction throw.
Web3Hero::Web3Hero()
    : Web3Contract(Settings::Current().chain.treeNFTContract, Web3Controller::GetAbi("TreeNFT")),
      abiBreeding(Web3Controller::GetAbi("Breeding")), abiFusion(Web3Controller::GetAbi("Fusion")) {}

Task<bool> Web3Hero::CheckApproveTreeNFT() const {
    return ReadGrant("isApprovedForAll").Map([](const ContractAnswer& answer) {
        const std::optional<bool> isApproved = ParseBool(answer.text);
        if (!isApproved) {
            ReportUnreadableGrant();
        }
        // An unreadable answer counts as not approved, so callers see the same false as for a real
        // refusal.
        return isApproved.value_or(false);
    });
}

Web3Tree::Web3Tree() : Web3Contract(Settings::Current().chain.plantTreeNFT, Web3Controller::GetAbi("PlantTreeNFT")) {}

} // namespace kavo
