#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/scene/Component.h"

#ifndef Q_MOC_RUN
#include "engine/graphics/Art.h"
#include "heroes/record/HeroEnums.h"
#endif

namespace kavo {

/// The parts that a still picture of a hero shows, and the region of their canvas that it frames.
class BodyPartsGroup : public SceneData {
    KAVO_DATA
    /// `BodyPartIndex` values, back to front.
    KAVO_FIELD(QList<int>, partRenders)
    KAVO_FIELD(QRectF, camera)

    /// The parts drawn, back to front.
    QList<BodyPartIndex> Renderers() const;
    /// The drawings that the hero has for these parts.
    QList<Sprite> ChangeSkin(const QString& heroId) const;
    static Sprite GetBodyPartSprite(BodyPartIndex part, const QString& heroId);
};

/// Composes still pictures of heroes from their body parts, each once.
class HeroIconGenerator : public Component {
    KAVO_COMPONENT
    KAVO_REF(BodyPartsGroup, bodyParts)
    KAVO_REF(BodyPartsGroup, wholeFigure)
    /// A close-up of each slot, from the face on.
    KAVO_LIST(BodyPartsGroup, closeUps)
    /// For an id none of whose parts has a drawing.
    KAVO_FIELD(QString, unknownIcon)

    /// The game resources' one.
    static HeroIconGenerator& Current();

    /// The portrait.
    Sprite GetIcon(const QString& heroId) { return Capture(*bodyParts, "portrait/" + heroId, heroId); }
    Sprite GetIcon(qint64 heroId) { return GetIcon(QString::number(heroId)); }
    Sprite GetFigure(qint64 heroId);
    Sprite GetCloseUp(qint64 heroId, qsizetype slot);
    /// Every picture made so far, by its name; kept for the run.
    const QHash<QString, Sprite>& CharacterIcons() const { return _icons; }

private:
    Sprite Capture(const BodyPartsGroup& group, const QString& name, const QString& heroId);

    QHash<QString, Sprite> _icons;
};

} // namespace kavo
