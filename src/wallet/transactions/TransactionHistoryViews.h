#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/RecyclingList.h"
#include "wallet/bridge/BridgeRecords.h"
#include "wallet/transactions/GetTransactionHistoryServerService.h"

namespace kavo {

KAVO_ENUM(BridgeTransactionStatus, Unknown = 0, Pending = 1, Success = 2, Cancel = 3)

/// One kind of movement and the sign before its amount.
using SuffixesPair = DV::Collection::KeyValuePair<BridgeType, QString>;

/// What stands before the amount of each kind of movement.
class TransactionHistorySuffixesSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(BridgeType, QString, statusSuffixesPairs)

    /// Empty for a kind that no pair names.
    QString GetSuffixes(const QString& type) const;
    QString GetSuffixes(int type) const;
};

/// The backgrounds of the rows, which alternate.
class TransactionHistoryCellViewArtSet : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, odd)
    KAVO_FIELD(QString, even)

    QString GetSprite(int index) const { return IsEvent(index) ? even : odd; }
    static bool IsEvent(int number) { return number % 2 == 0; }
};

/// The texts of a row.
class FieldTexts : public SceneData {
    KAVO_DATA
    KAVO_REF(Label, type)
    KAVO_REF(Label, status)
    KAVO_REF(Label, value)
    KAVO_REF(Label, lastUpdated)
};

/// One movement over the bridge: its kind, state, amount and time.
class TransactionHistoryCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(FieldTexts, fieldTexts)
    KAVO_REF(Picture, background)
    KAVO_REF(TransactionHistorySuffixesSet, suffixesSet)
    KAVO_REF(TransactionHistoryCellViewArtSet, cellViewArtSet)

    void UpdateView(const TransactionHistoryResponse& row);
    /// The row's place in the list, which picks its background.
    void SetIndex(qsizetype index);
    QString FormattedValueChanged(const QString& bridgeType, const QString& value) const;
    static QString ReFormattedLastUpdated(const QString& text);
};

/// The player's deposits and withdrawals, newest first, asked for at each showing and after each token notice.
class TransactionHistoryViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

    static constexpr qreal CellHeight = 68;

private:
    void OnCreated() override { scroller->SetCellSize(CellHeight); }
    void OnEnabled() override;
    void Reload();

    QList<TransactionHistoryResponse> _rows;
};

/// Says that there is no movement yet, and hides itself once there is.
class TransactionHistoryEmptyText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, formatString)

private:
    void OnEnabled() override;
    void Refresh();
};

} // namespace kavo
