#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Draws a word in each of its fonts on a pool thread as it is created, so that the first labels do not wait while
/// Qt finds those fonts and builds the tables that it blends text with.
class FontPreparer : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QStringList, families)

private:
    void OnCreated() override;
};

} // namespace kavo
