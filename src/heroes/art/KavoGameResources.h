#pragma once

#include "core/startup/Singleton.h"
#include "heroes/art/BodyPartInfo.h"
#include "heroes/art/BodyPartSets.h"

namespace kavo {

class HeroIconGenerator;

/// Looks each body part's drawing up once.
class BodyPartResources : public SceneData {
    KAVO_DATA
    KAVO_REF(BodyPartArtSet, bodyPartArtSet)

    Sprite GetSprite(const BodyPartInfo& part) { return GetSprite(part.ToString()); }
    Sprite GetSprite(const QString& fileName);

private:
    QHash<QString, Sprite> _spriteDic;
};

class KavoGameResourcesConfig : public SceneData {
    KAVO_DATA
    /// An object with a `HeroIconGenerator`.
    KAVO_REF(QQmlComponent, heroIcon)
    KAVO_REF(BodyPartResources, bodyPart)
};

/// Hands out what heroes are drawn from.
class KavoGameResources : public Singleton<KavoGameResources> {
    KAVO_COMPONENT
    KAVO_REF(KavoGameResourcesConfig, resourcesConfig)

    HeroIconGenerator& HeroIcon();
    BodyPartResources& BodyPartSprites() const { return *resourcesConfig->bodyPart; }

private:
    QPointer<QQuickItem> _heroIcon;
};

} // namespace kavo
