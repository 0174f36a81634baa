#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/scene/SceneData.h"

#ifndef Q_MOC_RUN
#include "engine/graphics/Art.h"
#include "heroes/record/HeroEnums.h"
#endif

namespace kavo {

/// The drawing of each body part, by the key of its `BodyPartInfo`.
class BodyPartArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(QString, QString, artSet)

    Sprite GetArt(const QString& key) const { return artSet[key]; }
};

/// The picture of the stat that each body part stands for.
class BodyPartRepresentArtSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(BodyPartIndex, QString, artConfig)

    Sprite GetArt(BodyPartIndex part) const { return artConfig[part]; }
};

/// How each body part's stat is written.
class BodyPartFormatSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(BodyPartIndex, QString, bodyPartFormatConfig)

    QString GetFormat(BodyPartIndex part) const { return bodyPartFormatConfig[part]; }
};

/// What each body part's stat is called.
class BodyPartLocalizeSet : public SceneData {
    KAVO_DATA
    KAVO_TABLE(BodyPartIndex, QString, bodyPartLocalizeConfig)

    QString GetText(BodyPartIndex part) const { return bodyPartLocalizeConfig[part]; }
};

} // namespace kavo
