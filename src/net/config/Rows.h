#pragma once

#include "engine/text/Numbers.h"

#include <QList>

#include <algorithm>

namespace kavo::Config {

/// The first row whose `field` equals `key`, else a row of defaults.
template <class Row, class Field, class Key>
Row FirstRow(const QList<Row>& rows, Field field, const Key& key) {
    const auto found = std::ranges::find(rows, key, field);
    return found == rows.end() ? Row() : *found;
}

/// A number that the server sends as text; 0 when it is none.
inline int NumberIn(const QString& text) {
    return ParseInt(text).value_or(0);
}

} // namespace kavo::Config
