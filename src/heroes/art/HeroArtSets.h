#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/scene/SceneData.h"

#ifndef Q_MOC_RUN
#include "heroes/art/BodyPartInfo.h"
#include "heroes/record/HeroEnums.h"
#include "ui/views/LookupSets.h"
#endif

namespace kavo {

/// A drawing for each element.
class ElementArtSet : public SceneData, public IArtSet {
    KAVO_DATA
    KAVO_TABLE(HeroElement, QString, elementArts)

    Sprite GetSprite(HeroElement element) const { return elementArts[element]; }
    Sprite GetSprite(const QVariant& key) const override { return GetSprite(static_cast<HeroElement>(key.toInt())); }
};

/// What each element is called.
class ElementLocallizeSet : public SceneData, public ILocallizeSet {
    KAVO_DATA
    KAVO_TABLE(Element, QString, elementNames)

    QString GetDetail(const QVariant& key) const override { return elementNames[static_cast<Element>(key.toInt())]; }
};

/// The whirl of each element.
class VortexesArtConfig : public SceneData {
    KAVO_DATA
    KAVO_TABLE(HeroElement, QString, vortexArtPairs)

    Sprite GetVortexesSprite(HeroElement element) const { return vortexArtPairs[element]; }
};

/// A drawing for each rarity.
class HeroRarityArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(int, QString, levelBackgroundArtPairs)

    Sprite GetRaritySprite(int rarity) const { return levelBackgroundArtPairs[rarity]; }
};

/// What stands behind a hero's generation, by its rarity.
class GenerationArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(int, QString, generationArtPairs)

    Sprite GetGenerationSprite(int heroRarity) const { return generationArtPairs[heroRarity]; }
};

/// How each generation is written.
class GenerationFormatConfig : public SceneData {
    KAVO_DATA
    KAVO_TABLE(int, QString, specificPairs)

    static constexpr int NotFindIndex = -1;

    QString GetFormat(int generation) const { return specificPairs[generation]; }
};

/// What stands behind a body part and behind its level, by the part's rarity.
class RarityArtConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(HeroRarityArtSet, mainBackgrounds)
    KAVO_REF(HeroRarityArtSet, levelBackgrounds)

    struct RarityArtPair {
        Sprite mainBackground;
        Sprite levelBackground;
    };

    RarityArtPair GetRarityArtPair(int rarity) const {
        return {mainBackgrounds->GetRaritySprite(rarity), levelBackgrounds->GetRaritySprite(rarity)};
    }
};

} // namespace kavo
