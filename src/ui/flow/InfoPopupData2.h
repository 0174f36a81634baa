#pragma once

#include <QString>

namespace kavo {

/// What the info popup shows.
struct InfoPopupData2 {
    QString title;
    int titleFontSize = 0;
    QString content;

    static InfoPopupData2 Empty() { return {}; }
};

} // namespace kavo
