/*
 * Builds the bridge popup's data with the player's address and no crossings, and gives out the
 * shared fee record by reference, so assigning to it updates every reader.
 */
#include "wallet/bridge/BridgeRecords.h"

#include "core/player/PlayerClientInfo.h"
#include "engine/core/Game.h"

namespace kavo {

BridgePopupData BridgePopupData::Create(const PlayerClientInfo& playerInfo) {
    return {.address = playerInfo.address, .bridgeActions = {}};
}

WithDrawTokenInfo& WithdrawConfig::Info() {
    return PerGame<WithDrawTokenInfo>();
}

KAVO_REGISTER(BridgeType, BridgeStatus, WithdrawConfig)

} // namespace kavo

#include "moc_BridgeRecords.cpp"
