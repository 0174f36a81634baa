#pragma once

#include "engine/scene/SceneData.h"

namespace kavo {

/// Shortens a wallet address to its two ends.
class PlayerAddressFormatConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(int, trimStartLength, 6)
    KAVO_FIELD(int, trimEndLength, 4)
    KAVO_FIELD(QString, middleSeparator, "...")
    KAVO_FIELD(QString, errorResult, "-")

    QString FormattedAddress(const QString& address) const;
};

} // namespace kavo
