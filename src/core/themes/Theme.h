#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"

namespace kavo {

namespace Manager::Resource::Assets {
KAVO_ENUM(DecoObjectId, Hide = -1, None, SmallFlyRock, GiantPill, Cloud, LavaRock, NormalRock, SewerPipes, LargeFlyRock)
} // namespace Manager::Resource::Assets
using Manager::Resource::Assets::DecoObjectId;

/// A sky, its music and its decorations.
class Theme : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, background)
    KAVO_FIELD(QString, backgroundSound)
    /// Members of `DecoObjectId`.
    KAVO_FIELD(QList<int>, decoIds)

    /// The theme last published, if any.
    static const Theme* Current();
};

/// Switches to its theme whenever it is enabled.
class ThemeChanger : public Component {
    KAVO_COMPONENT
    KAVO_REF(Theme, theme)

private:
    void OnEnabled() override;
};

/// Shows the current theme's sky.
class Background : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)

private:
    void OnCreated() override;
};

} // namespace kavo
