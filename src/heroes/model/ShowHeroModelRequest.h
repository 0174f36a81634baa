#pragma once

#include "engine/scene/SceneData.h"

namespace kavo {

/// Asks for an animated model of a hero: the data of "ShowHeroModel".
struct ShowHeroModelRequest {
    qint64 heroId = 0;
    /// Where the feet stand, in world units.
    QPointF position;
    /// At 1 a hero is about 280 design pixels tall.
    QPointF scale;
    /// Makes the hero face left.
    bool isFlip = false;
    int addOrderInLayer = 0;

    void Send() const;
};

/// There is no hiding one model alone: a screen hides all, and shows again what it needs.
void HideAllModels();

/// A place for a model, written in a scene as `ShowHeroModelRequest { position: Qt.point(0, -2) }`.
class ShowHeroModelRequestAsset : public SceneData {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowHeroModelRequest)

public:
    KAVO_FIELD(QPointF, position)
    KAVO_FIELD(QPointF, scale, 1, 1)
    KAVO_FIELD(bool, isFlip)
    KAVO_FIELD(int, addOrderInLayer)

    ShowHeroModelRequest For(qint64 heroId) const { return {heroId, position, scale, isFlip, addOrderInLayer}; }
};

/// Where the model of each team slot stands.
class HeroesPresentConfig : public SceneData {
    KAVO_DATA
    KAVO_LIST(ShowHeroModelRequestAsset, showHeroModelRequests)

    /// All zero past the end of the list.
    ShowHeroModelRequest GetShowModelRequest(qsizetype index) const;
};

} // namespace kavo
