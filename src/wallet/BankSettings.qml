pragma Singleton
import QtQuick
import Kavo

// The bank's tunable values: the limits of a withdrawal and the look of the transaction history.
QtObject {
    readonly property WithdrawConfig withdraw: WithdrawConfig { minValue: 100000; maxValue: 500000 }
    readonly property TransactionHistorySuffixesSet suffixes: TransactionHistorySuffixesSet {
        statusSuffixesPairs: ({ customPairs: [[BridgeType.Deposit, "+"], [BridgeType.Withdraw, "-"]], defaultValue: "" })
    }
    readonly property TransactionHistoryCellViewArtSet stripes: TransactionHistoryCellViewArtSet {
        odd: "ui/row-dark"
        even: "ui/row-light"
    }
}
