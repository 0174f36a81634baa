#pragma once

#include "core/utils/DateTimeUtils.h"

#include <QList>
#include <algorithm>

namespace kavo {

/// Orders rows by a date that they hold as text, reading each once. Equal dates keep their order, and one that does not
/// follow the format counts as the earliest.
template <class Row, class Compare>
void SortByDate(QList<Row>& rows, QString Row::*date, const QString& format, Compare isBefore) {
    using DatedRow = std::pair<qint64, Row>;
    std::vector<DatedRow> dated;
    dated.reserve(static_cast<size_t>(rows.size()));
    for (Row& row : rows) {
        const qint64 time = Utils::DateTimeUtils::ToDateTime(row.*date, format).toMSecsSinceEpoch();
        dated.emplace_back(time, std::move(row));
    }
    std::ranges::stable_sort(dated, isBefore, &DatedRow::first);
    std::ranges::transform(dated, rows.begin(), [](DatedRow& entry) { return std::move(entry.second); });
}

} // namespace kavo
