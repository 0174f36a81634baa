import QtQuick
import Kavo

// What keeps the player's money current while no screen is open.
Item {
    Web3Controller {}
    TokenClientUpdater {}
    RewardHistoryClientUpdater {}
    RefusalToast { commands: ["CLAIM_REWARD_BY_DATE"] }
    BridgeNoticeToasts {
        deposited: Toasts.successfullyDeposited
        withdrawn: Toasts.successfullyWithdrawn
        withdrawalCancelled: Toasts.withdrawalFailed
    }

    // Once the server has taken a withdrawal its popup has done its work; left open, it would judge the same amount
    // against the balance that paid it.
    BusListener { eventName: "WITH_DRAW_TOKEN"; onHeard: closeWithdraw.send() }
    UIRequest { id: closeWithdraw; action: UIAction.Close; uiId: UIId.WithdrawPopup; haveAnimation: true }

    // Another screen may send the player to one of the bank's logs.
    HistoryLogOpener {
        onLogChosen: {
            openBank.send()
            openHistory.send()
        }
    }
    UIRequest { id: openBank; action: UIAction.Open; uiId: UIId.BankNavigator; haveAnimation: true }
    UIRequest { id: openHistory; action: UIAction.Open; uiId: UIId.HistoryLogPopup; haveAnimation: true }
}
