import QtQuick
import Kavo

// What keeps the player's money current while no screen is open.
Item {
    Web3Controller {}
    TokenClientUpdater {}
    BridgeNoticeToasts {
        deposited: Toasts.successfullyDeposited
        withdrawn: Toasts.successfullyWithdrawn
        withdrawalCancelled: Toasts.withdrawalFailed
    }
}
