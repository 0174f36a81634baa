#pragma once

// The members of a hero card that write a label: `textFormat` filled in for a hero, `defaultString` for none.

#include "heroes/art/HeroArtSets.h"
#include "heroes/card/HeroVisual.h"

namespace kavo {

class HeroVisualLevelText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override { Show(hero.level); }
};

/// The level cap of the hero's star.
class HeroVisualMaxLevelText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override;
};

/// The level cap after one more fusion.
class HeroVisualNextMaxLevelText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override;
};

/// The level up to which the hero can be restored.
class HeroVisualMaxRestoreLevelText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override { Show(hero.maxLevel); }
};

class HeroVisualStarText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override { Show(hero.star); }
};

class HeroVisualNextStarText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override { Show(qint64{hero.star} + 1); }
};

/// How many body parts the next fusion raises.
class HeroVisualNextLevelUpBodyPartCountText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override;
};

/// The rarity's numeral, which a hero known by its id alone does not have.
class HeroVisualRarityText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override { hero.rarity > 0 ? Show(hero.rarity) : ShowDefault(); }
};

class HeroVisualElementText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    KAVO_REF(ElementLocallizeSet, nameSet)
    void UpdateView(const HeroResponse& hero) override;
};

class HeroVisualGenesText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override { Show(hero.genes); }
};

class HeroVisualGenerationText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    KAVO_REF(GenerationFormatConfig, formatConfig)
    void UpdateView(const HeroResponse& hero) override;
};

/// The breedings used, over the limit.
class HeroVisualBreedingText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateDefault() override { UpdateView(HeroResponse()); }
    void UpdateView(const HeroResponse& hero) override;
};

/// The id after a "#".
class HeroVisualIdText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override { Show(Format("#{0}", HeroResponseUtils::GetID(hero))); }
};

/// The first digits of the id, after `stringFormat`.
class HeroVisualCombinedIdText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    KAVO_FIELD(QString, stringFormat)
    KAVO_FIELD(int, numberCharacterInText)
    void UpdateView(const HeroResponse& hero) override;
};

/// The hero's place in the team, on a background that shows only while it has one.
class HeroVisualRoleText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, background)
    void UpdateView(const HeroResponse& hero) override;
};

/// What the hero gives, or would give, as a support of the present main hero.
class HeroVisualMutualBuffText : public MemberOf<HeroVisual, TextMember> {
    KAVO_COMPONENT
    void UpdateView(const HeroResponse& hero) override;
};

} // namespace kavo
