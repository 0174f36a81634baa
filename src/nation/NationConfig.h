#pragma once

#include "engine/scene/SceneData.h"

namespace kavo {

/// A nation as the player sees it.
class NationInfo : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, code)
    KAVO_FIELD(QString, fullName)
    /// The flag, as a character of the emoji font.
    KAVO_FIELD(QString, art)
};

/// The nations that a player can belong to.
class NationConfig : public SceneData {
    KAVO_DATA
    Q_CLASSINFO("DefaultProperty", "supportedNations")
    KAVO_LIST(NationInfo, supportedNations)
    /// Stands for every code that is not in the list.
    KAVO_REF(NationInfo, defaultNation)

    const NationInfo& GetNation(const QString& nationId) const;
    QStringList AllNationIds() const;
};

} // namespace kavo
