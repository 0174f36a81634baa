/*
 * Small helpers for cleaning up text and reading enum names.
 */
#pragma once

#include "engine/core/Enums.h"

#include <QRegularExpression>

namespace kavo::Utils::StringUtils {

// Only the first character of the whole text is raised: "hELLO wORLD" gives "Hello world", and
// empty text stays empty.
inline QString ToTitleCase(const QString& text) {
    return text.left(1).toUpper() + text.mid(1).toLower();
}

/// Keeps ASCII letters, spaces and apostrophes.
inline QString RemovingNonAlphaCharacters(QString text) {
    // Static, so that the pattern is built once.
    static const QRegularExpression others("[^a-zA-Z ']");
    return text.remove(others);
}

} // namespace kavo::Utils::StringUtils

namespace kavo::Utils::EnumUtility {

template <class T>
std::optional<T> Parse(const QString& text) {
    return EnumFromName<T>(text, Qt::CaseInsensitive);
}

} // namespace kavo::Utils::EnumUtility
