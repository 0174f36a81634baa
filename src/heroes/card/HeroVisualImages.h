#pragma once

// The members of a hero card that choose a drawing; the empty card shows their `defaultSprite`.

#include "heroes/art/BodyPartSets.h"
#include "heroes/art/HeroArtSets.h"
#include "heroes/card/HeroVisual.h"

namespace kavo {

/// The portrait, or the hero from head to foot.
class HeroVisualHeroImage : public MemberOf<HeroVisual, ImageMember> {
    KAVO_COMPONENT
    KAVO_FIELD(bool, isWholeFigure)
    void UpdateView(const HeroResponse& hero) override;
};

class HeroVisualElementIcon : public MemberOf<HeroVisual, ImageMember> {
    KAVO_COMPONENT
    KAVO_REF(ElementArtSet, artSet)
    void UpdateView(const HeroResponse& hero) override { Show(artSet->GetSprite(HeroResponseUtils::GetElement(hero))); }
};

class HeroVisualRarityImage : public MemberOf<HeroVisual, ImageMember> {
    KAVO_COMPONENT
    KAVO_REF(HeroRarityArtSet, artSet)
    void UpdateView(const HeroResponse& hero) override { Show(artSet->GetRaritySprite(hero.rarity)); }
};

class HeroVisualGenerationBackground : public MemberOf<HeroVisual, ImageMember> {
    KAVO_COMPONENT
    KAVO_REF(GenerationArtSet, generationArtConfig)
    KAVO_FIELD(int, defaultHeroRarity, 1)
    void UpdateDefault() override { Show(generationArtConfig->GetGenerationSprite(defaultHeroRarity)); }
    void UpdateView(const HeroResponse& hero) override { Show(generationArtConfig->GetGenerationSprite(hero.rarity)); }
};

/// What stands behind the hero's role; the main hero's differs.
class HeroVisualRoleImage : public MemberOf<HeroVisual, ImageMember> {
    KAVO_COMPONENT
    KAVO_FIELD(QString, backgroundMain)
    void UpdateView(const HeroResponse& hero) override;
};

/// The base of a member that needs only an id, and so serves any core view of heroes, or none.
class HeroIdImage : public ImageMember, public IHeroVisualMember {
    KAVO_BASE

    void UpdateDefault() override { ShowDefault(); }
    void UpdateView(const HeroResponse& hero) final { UpdateView(HeroResponseUtils::GetID(hero)); }
    void UpdateView(qint64 heroId) { heroId == 0 ? UpdateDefault() : ShowHero(heroId); }
    int ExecutionOrder() const override { return -200; }

private:
    virtual void ShowHero(qint64 heroId) = 0;
    void OnCreated() override;
};

/// The portrait, which may be tilted.
class HeroResponseIcon : public HeroIdImage {
    KAVO_COMPONENT
    KAVO_FIELD(qreal, maskRotation)
    void UpdateDefault() override;

private:
    void ShowHero(qint64 heroId) override;
};

/// The colour of the hero's element, behind a portrait.
class HeroAvatarBackground : public HeroIdImage {
    KAVO_COMPONENT
    KAVO_REF(ElementArtSet, artSet)

private:
    void ShowHero(qint64 heroId) override { Show(artSet->GetSprite(HeroResponseUtils::GetElement(heroId))); }
};

/// Shows the picture of a body part's stat.
class BodyPartImage : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_REF(BodyPartRepresentArtSet, artSet)
    void UpdateView(int index) { image->SetSprite(artSet->GetArt(static_cast<BodyPartIndex>(index))); }
};

} // namespace kavo
