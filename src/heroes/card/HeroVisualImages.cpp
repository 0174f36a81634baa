/*
 * Chooses the drawings of a hero card from the record its core hands over, with portraits and
 * figures coming from the shared icon generator.
 */
#include "heroes/card/HeroVisualImages.h"

#include "heroes/art/HeroIconGenerator.h"
#include "heroes/record/TeamSlots.h"

namespace kavo {

void HeroVisualHeroImage::UpdateView(const HeroResponse& hero) {
    const qint64 id = HeroResponseUtils::GetID(hero);
    HeroIconGenerator& generator = HeroIconGenerator::Current();
    Show(isWholeFigure ? generator.GetFigure(id) : generator.GetIcon(id));
}

void HeroVisualRoleImage::UpdateView(const HeroResponse& hero) {
    // A hero with no place in the team leaves the picture as it was.
    if (hero.selectedIndex != TeamSlots::noneSelectedIndex) {
        Show(hero.selectedIndex == TeamSlots::mainHeroSelectedIndex ? backgroundMain : defaultSprite);
    }
}

void HeroIdImage::OnCreated() {
    using Core = ICoreView<HeroResponse>;
    // An assigned core wins over a search up the tree. With neither, the image registers nowhere
    // and changes only when its owner calls it.
    if (auto* core = coreView ? dynamic_cast<Core*>(coreView) : FindComponentAbove<Core>(Object())) {
        core->AddCallBackUpdateView(this);
    }
}

void HeroResponseIcon::UpdateDefault() {
    // The empty drawing stands upright; only a portrait is tilted.
    Object()->setRotation(0);
    ShowDefault();
}

void HeroResponseIcon::ShowHero(qint64 heroId) {
    Object()->setRotation(maskRotation);
    Show(HeroIconGenerator::Current().GetIcon(heroId));
}

KAVO_REGISTER(HeroVisualHeroImage, HeroVisualElementIcon, HeroVisualRarityImage, HeroVisualGenerationBackground,
              HeroVisualRoleImage, HeroIdImage, HeroResponseIcon, HeroAvatarBackground, BodyPartImage)

} // namespace kavo

#include "moc_HeroVisualImages.cpp"
