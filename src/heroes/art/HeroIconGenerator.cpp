/*
 * Turns a hero id into one sprite per body part, composes these layers within the group's `camera`
 * region, and keeps the result under a name that tells portrait, figure and close-ups apart.
 */
#include "heroes/art/HeroIconGenerator.h"

#include "engine/text/Format.h"
#include "heroes/art/KavoGameResources.h"

namespace kavo {

QList<BodyPartIndex> BodyPartsGroup::Renderers() const {
    QList<BodyPartIndex> parts;
    for (const int part : partRenders) {
        parts.append(static_cast<BodyPartIndex>(part));
    }
    return parts;
}

QList<Sprite> BodyPartsGroup::ChangeSkin(const QString& heroId) const {
    QList<Sprite> layers;
    for (const BodyPartIndex part : Renderers()) {
        layers.append(GetBodyPartSprite(part, heroId));
    }
    // Parts without a drawing drop out while the rest keep their order; if none is left, `Capture`
    // shows `unknownIcon`.
    layers.removeAll(Sprite());
    return layers;
}

Sprite BodyPartsGroup::GetBodyPartSprite(BodyPartIndex part, const QString& heroId) {
    // The cast needs both enums to number the parts alike.
    return KavoGameResources::Instance()->BodyPartSprites().GetSprite(BodyPartInfo(static_cast<PartID>(part), heroId));
}

HeroIconGenerator& HeroIconGenerator::Current() {
    return KavoGameResources::Instance()->HeroIcon();
}

Sprite HeroIconGenerator::GetFigure(qint64 heroId) {
    return Capture(*wholeFigure, Format("figure/{0}", heroId), QString::number(heroId));
}

Sprite HeroIconGenerator::GetCloseUp(qint64 heroId, qsizetype slot) {
    // A slot outside `closeUps` falls back to the portrait's parts, though the picture is still
    // stored under that slot's name.
    const BodyPartsGroup* group = closeUps.value(slot, bodyParts);
    return Capture(*group, Format("close-up/{0}/{1}", heroId, slot), QString::number(heroId));
}

Sprite HeroIconGenerator::Capture(const BodyPartsGroup& group, const QString& name, const QString& heroId) {
    // This reference points into the hash, so nothing called before the assignment may add to
    // `_icons`: a rehash would leave it dangling. The fallback icon is stored too.
    Sprite& icon = _icons[name];
    if (icon.isEmpty()) {
        const QList<Sprite> layers = group.ChangeSkin(heroId);
        icon = layers.isEmpty() ? unknownIcon : Art::Compose(name, layers, group.camera);
    }
    return icon;
}

KAVO_REGISTER(BodyPartsGroup, HeroIconGenerator)

} // namespace kavo

#include "moc_HeroIconGenerator.cpp"
