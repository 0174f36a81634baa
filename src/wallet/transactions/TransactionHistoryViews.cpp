/*
 * Shows the bridge history as a list of recycled rows, with a separate text for the empty case.
 * The viewer asks for the history when it is enabled after login and again at each token notice;
 * the history event then leads both components to read the same stored response. The viewer keeps
 * a copy of the rows and binds cells by index, and each cell turns one row into a type, a status,
 * a prefixed amount and a time.
 */
#include "wallet/transactions/TransactionHistoryViews.h"

#include "core/utils/DateTimeUtils.h"
#include "core/utils/StringUtils.h"
#include "engine/text/Format.h"
#include "net/services/NetworkService.h"

namespace kavo {
namespace {

using namespace Utils::StringUtils;

const QString CreatedTimeFormat = "dd-MMM-yyyy H:m:s";

QString CleanType(const QString& type) {
    return ToTitleCase(RemovingNonAlphaCharacters(type));
}

/// The movements that change what the history holds.
const QStringList& TokenNotices() {
    static const QStringList notices{EventName::Server::DepositToken, EventName::Server::WithDrawToken,
                                     EventName::Server::WithDrawTokenCancel, EventName::Server::WithDrawTokenSuccess};
    return notices;
}

} // namespace

QString TransactionHistorySuffixesSet::GetSuffixes(const QString& type) const {
    for (const SuffixesPair& pair : statusSuffixesPairs.customPairs) {
        // Both sides are lowered, because the cell passes a type that CleanType has recased while
        // the key is an enum name. The first pair that matches wins.
        if (EnumName(pair.key).toLower() == type.toLower()) {
            return pair.value;
        }
    }
    return {};
}

QString TransactionHistorySuffixesSet::GetSuffixes(int type) const {
    // The number becomes its BridgeType name first, so that both overloads share one search.
    return GetSuffixes(EnumName(static_cast<BridgeType>(type)));
}

void TransactionHistoryCellView::UpdateView(const TransactionHistoryResponse& row) {
    // The cleaned type serves twice: as the text of the row and as the key to the amount's prefix.
    const QString type = CleanType(row.type);
    fieldTexts->type->SetText(type);
    fieldTexts->status->SetText(EnumName(static_cast<BridgeTransactionStatus>(row.status)));
    // The amount may come as any text.
    fieldTexts->value->ShowAsWritten(FormattedValueChanged(type, row.quantity));
    fieldTexts->lastUpdated->SetText(ReFormattedLastUpdated(row.createdTime));
}

void TransactionHistoryCellView::SetIndex(qsizetype index) {
    // Index 0 counts as even, so the first row takes the even sprite.
    background->SetSpriteName(cellViewArtSet->GetSprite(static_cast<int>(index)));
}

QString TransactionHistoryCellView::FormattedValueChanged(const QString& bridgeType, const QString& value) const {
    bool isNumber = false;
    // With a prefix of "+", "12" gives "+ 12". "1.5", empty text or a number beyond 64 bits fails
    // to parse and is put behind the same prefix unchanged.
    const qint64 quantity = value.toLongLong(&isNumber);
    // An amount that is no whole number is shown as it came.
    return isNumber ? Format("{0} {1:N0}", suffixesSet->GetSuffixes(bridgeType), quantity)
                    : suffixesSet->GetSuffixes(bridgeType) + " " + value;
}

QString TransactionHistoryCellView::ReFormattedLastUpdated(const QString& text) {
    return FormatDate(Utils::DateTimeUtils::ToDateTime(text, CreatedTimeFormat), u"MMM dd hh:mm:ss tt");
}

void TransactionHistoryViewer::OnEnabled() {
    // The listeners are in place before the request below goes out, so its reply finds them ready.
    ListenWhileEnabled(EventName::Server::GetTransactionHistory, &TransactionHistoryViewer::Reload);
    // A refusal is announced on its own, without the history.
    ListenWhileEnabled(EventName::Server::GetErrorEventName(EventName::Server::GetTransactionHistory),
                       [this] { scroller->Refuse([] { GetTransactionHistoryServerService::SendRequest(); }); });
    for (const QString& notice : TokenNotices()) {
        ListenWhileEnabled(notice, [] { GetTransactionHistoryServerService::SendRequest(); });
    }
    if (!NetworkService::IsNotLogged()) {
        GetTransactionHistoryServerService::SendRequest();
    }
}

void TransactionHistoryViewer::Reload() {
    if (const auto& reply = GetTransactionHistoryServerService::Response(); !reply.IsError()) {
        // The bind callback reads the rows again whenever a cell is reused, so they are copied
        // into a member that outlasts this call.
        _rows = reply.data;
        // Cells are recycled, so the stripes follow the row's place in the list rather than the cell's.
        const auto bind = [this](QQuickItem* cell, qsizetype index) {
            auto* view = FindComponentBelow<TransactionHistoryCellView>(cell);
            view->UpdateView(_rows[index]);
            view->SetIndex(index);
        };
        scroller->Show({_rows.size(), bind, [this](qsizetype) { return cellViewTemplate; }});
        // Each reload returns the player to the top, even when a notice set it off while they were
        // scrolled down.
        scroller->ScrollTo(0);
    }
}

void TransactionHistoryEmptyText::OnEnabled() {
    // Shows the state of the response already held; later ones come through the event.
    Refresh();
    ListenWhileEnabled(EventName::Server::GetTransactionHistory, &TransactionHistoryEmptyText::Refresh);
    // The list beneath tells of a refusal.
    ListenWhileEnabled(EventName::Server::GetErrorEventName(EventName::Server::GetTransactionHistory),
                       [this] { SetActive(Object(), false); });
}

void TransactionHistoryEmptyText::Refresh() {
    if (const auto& reply = GetTransactionHistoryServerService::Response(); !reply.IsError()) {
        text->SetText(reply.data.isEmpty() ? formatString : QString());
        SetActive(Object(), reply.data.isEmpty());
    }
}

KAVO_REGISTER(BridgeTransactionStatus, TransactionHistorySuffixesSet, TransactionHistoryCellViewArtSet, FieldTexts,
              TransactionHistoryCellView, TransactionHistoryViewer, TransactionHistoryEmptyText)

} // namespace kavo

#include "moc_TransactionHistoryViews.cpp"
