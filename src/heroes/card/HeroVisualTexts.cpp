/*
 * Turns the record given to a hero card into its texts, each member working out one string or
 * number and keeping nothing between calls. Level limits and part counts come from the loaded game
 * config, looked up by star.
 */
#include "heroes/card/HeroVisualTexts.h"

#include "engine/core/Saturate.h"
#include "heroes/record/TeamSlots.h"
#include "heroes/team/MutualCalculator.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void HeroVisualMaxLevelText::UpdateView(const HeroResponse& hero) {
    Show(GameConfig().levelCapacityStar.GetMaxLevelAtStar(hero.star));
}

void HeroVisualNextMaxLevelText::UpdateView(const HeroResponse& hero) {
    // A hero at star 3 shows the limit of star 4; the addition cannot overflow.
    Show(GameConfig().levelCapacityStar.GetMaxLevelAtStar(SaturatingAdd(hero.star, 1)));
}

void HeroVisualNextLevelUpBodyPartCountText::UpdateView(const HeroResponse& hero) {
    Show(GameConfig().fusion.GetNextLevelUpBodyPartCount(hero.star));
}

void HeroVisualElementText::UpdateView(const HeroResponse& hero) {
    Show(nameSet->GetDetail(static_cast<int>(HeroResponseUtils::GetElement(hero))));
}

void HeroVisualGenerationText::UpdateView(const HeroResponse& hero) {
    // The generation is used twice, to pick the format and to fill it.
    Show(Format(formatConfig->GetFormat(hero.generation), hero.generation));
}

void HeroVisualBreedingText::UpdateView(const HeroResponse& hero) {
    // The record counts breedings left, while the text shows those used: 5 left of 7 reads "2/7".
    Show(Format("{0}/{1}", qint64{hero.breedingLimit} - hero.breeding, hero.breedingLimit));
}

void HeroVisualCombinedIdText::UpdateView(const HeroResponse& hero) {
    // Keeps the leading digits: with 4 characters allowed, 123456 becomes 1234 after the prefix. A
    // shorter id is shown whole.
    Show(stringFormat + QString::number(HeroResponseUtils::GetID(hero)).left(numberCharacterInText));
}

void HeroVisualRoleText::UpdateView(const HeroResponse& hero) {
    static const QMap<HeroRole, QString> names{
        {HeroRole::Main, "Main"}, {HeroRole::Support1, "Support 1"}, {HeroRole::Support2, "Support 2"}};
    SetActive(background, hero.selectedIndex != TeamSlots::noneSelectedIndex);
    // An index outside the three roles gives an empty text.
    Show(names.value(static_cast<HeroRole>(hero.selectedIndex)));
}

void HeroVisualMutualBuffText::UpdateView(const HeroResponse& hero) {
    Show(MutualCalculator::CalculatePercent(HeroResponseUtils::GetID(hero)));
}

KAVO_REGISTER(HeroVisualLevelText, HeroVisualMaxLevelText, HeroVisualNextMaxLevelText, HeroVisualMaxRestoreLevelText,
              HeroVisualStarText, HeroVisualNextStarText, HeroVisualNextLevelUpBodyPartCountText, HeroVisualRarityText,
              HeroVisualElementText, HeroVisualGenesText, HeroVisualGenerationText, HeroVisualBreedingText,
              HeroVisualIdText, HeroVisualCombinedIdText, HeroVisualRoleText, HeroVisualMutualBuffText)

} // namespace kavo

#include "moc_HeroVisualTexts.cpp"
