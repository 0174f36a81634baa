#pragma once

#include <QList>
#include <algorithm>

namespace kavo {

/// The rows of a log by their `time`; those of one instant keep their order.
template <class Row>
QList<Row> NewestFirst(QList<Row> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& left, const Row& right) { return left.time > right.time; });
    return rows;
}

} // namespace kavo
