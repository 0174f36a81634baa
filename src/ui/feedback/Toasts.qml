pragma Singleton
import QtQuick
import Kavo

// The ready-made toasts.
OridaneToastDataSet {
    heroHasChanged: ToastData {
        content: "Your heroes have changed."
        toastLevel: ToastLevel.Neutral
    }
    anotherTransactionBeingProcessed: ToastData {
        content: "Another transaction is being processed. Please wait."
        toastLevel: ToastLevel.Danger
    }
    successfullyDeposited: ToastData {
        content: "Your deposit has arrived."
        toastLevel: ToastLevel.Safe
    }
    depositFailed: ToastData {
        content: "The deposit failed."
        toastLevel: ToastLevel.Danger
    }
    successfullyWithdrawn: ToastData {
        content: "Your withdrawal is complete."
        toastLevel: ToastLevel.Safe
    }
    withdrawalFailed: ToastData {
        content: "The withdrawal failed."
        toastLevel: ToastLevel.Danger
    }
    successfullyRestoreLevelsHero: ToastData {
        content: "Your hero's levels are restored!"
        toastLevel: ToastLevel.Safe
    }
    restoreLevelsHeroFailed: ToastData {
        content: "The levels could not be restored."
        toastLevel: ToastLevel.Danger
    }
    treeHasChanged: ToastData {
        content: "Your trees have changed."
        toastLevel: ToastLevel.Neutral
    }
}
