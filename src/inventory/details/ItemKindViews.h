/*
 * Routes an inventory item to the view of its own kind and supplies the small members that draw
 * each kind's texts, colours and pictures. A kind setter tests the item's dynamic type and passes
 * either the typed record or a reset to that kind's core view, on which the members are built.
 * Templates hold what the kinds share, while the concrete classes bind it to scene properties.
 * Training house rooms differ: their setter creates and fills the room views itself.
 */
#pragma once

#include "core/themes/ArtSets.h"
#include "heroes/art/HeroArtSets.h"
#include "inventory/details/ItemDetailTexts.h"
#include "inventory/items/ItemInventory.h"

namespace kavo {

/// Hands the cell's item on to the view of its own kind, and resets that view for any other kind.
template <class KindCore>
class ItemKindSetterOf : public MemberOf<ItemInventoryCoreView> {
public:
    using Kind = typename KindCore::Record;

    // KindView() is dereferenced without a test here and in UpdateView, so the reference must be
    // set before the first update.
    void UpdateDefault() override { KindView()->UpdateDefault(); }
    void UpdateView(const ItemInventory& item) override {
        // A pointer dynamic_cast gives null for another kind instead of throwing. With an
        // ExpCardItem in the cell, the card setter updates its view while the stone and house
        // setters reset theirs. ItemInventory must stay polymorphic for this to compile.
        const auto* kind = dynamic_cast<const Kind*>(&item);
        kind ? KindView()->UpdateView(*kind) : KindView()->UpdateDefault();
    }

protected:
    // Qt's moc does not support Q_OBJECT in class templates, so each concrete class declares the
    // reference and hands it over through this method.
    virtual KindCore* KindView() const = 0;
};

// The inherited coreView, which supplies the items, is exposed to scenes as itemCoreView;
// expCardCoreView is the target they are passed to.
class ExpCardCoreViewSetter : public ItemKindSetterOf<ExpCardCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(Component* itemCoreView MEMBER coreView)
    KAVO_REF(ExpCardCoreView, expCardCoreView)

    ExpCardCoreView* KindView() const override { return expCardCoreView; }
};

// Can share an itemCoreView with the other kind setters, since each ignores the kinds that are not
// its own apart from resetting its view.
class FusionStoneCoreViewSetter : public ItemKindSetterOf<FusionStoneCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(Component* itemCoreView MEMBER coreView)
    KAVO_REF(FusionStoneCoreView, fusionStoneCoreView)

    FusionStoneCoreView* KindView() const override { return fusionStoneCoreView; }
};

class TrainingHouseCoreViewSetter : public ItemKindSetterOf<TrainingHouseCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(Component* itemCoreView MEMBER coreView)
    KAVO_REF(TrainingHouseCoreView, trainingHouseCoreView)

    TrainingHouseCoreView* KindView() const override { return trainingHouseCoreView; }
};

/// Writes how much of something is used against its most, as "{0}/{1}".
template <class Core>
class UsageTextOf : public MemberOf<Core, TextMember> {
public:
    // The this-> is required because textFormat comes from a base that depends on Core. Subclasses
    // pass the used amount first, so 3 of 10 reads 3/10.
    UsageTextOf() { this->textFormat = "{0}/{1}"; }
};

/// Takes one colour while some is left and another once all is used.
template <class Core>
class UsageColorOf : public MemberOf<Core, ColorMember> {
public:
    // Covers the reset only; an unused item takes usedColor instead.
    void UpdateDefault() override { this->SetColor(defaultColor); }

    // Plain members here; a concrete class publishes the three as properties through
    // KAVO_USAGE_COLORS.
    QColor defaultColor;
    QColor usedColor;
    QColor maxColor;

protected:
    // The comparison is strict: 0 of 10 and 9 of 10 take usedColor, 10 of 10 takes maxColor, and
    // so does 0 of 0.
    void ShowUsage(int used, int most) { this->SetColor(used < most ? usedColor : maxColor); }
};

/// The background of an item's rarity.
template <class Core>
class RarityBackgroundOf : public MemberOf<Core, ImageMember> {
public:
    void UpdateView(const typename Core::Record& item) override { this->Show(artSet->GetBackground(item.rarity)); }
    void SetSprite(const Sprite& sprite) { this->Show(sprite); }

    // Null until set through the property in KAVO_RARITY_BACKGROUND; UpdateView uses it untested.
    ItemInventoryBackgroundArtSet* artSet = nullptr;
};

// Properties have to be declared in the concrete class that moc processes, so the shared ones are
// repeated by macro. Both macros are undefined at the end, which keeps them away from including
// files.
#define KAVO_USAGE_COLORS                                                                                              \
    Q_PROPERTY(QColor defaultColor MEMBER defaultColor)                                                                \
    Q_PROPERTY(QColor usedColor MEMBER usedColor)                                                                      \
    Q_PROPERTY(QColor maxColor MEMBER maxColor)

// The inherited image appears to scenes as background, and the class info lists artSet as
// required.
#define KAVO_RARITY_BACKGROUND                                                                                         \
    Q_CLASSINFO("Kavo.Required", "artSet")                                                                             \
    Q_PROPERTY(Picture* background MEMBER image)                                                                       \
    Q_PROPERTY(ItemInventoryBackgroundArtSet* artSet MEMBER artSet)

class ExpCardBattleNumberText : public UsageTextOf<ExpCardCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    void UpdateView(const ExpCardItem& card) override { Show(card.usedBattles, card.maxBattles); }
};

// Reads the same two numbers as ExpCardBattleNumberText, so change both together to keep colour
// and text in step.
class ExpCardBattleNumberTextColor : public UsageColorOf<ExpCardCoreView> {
    KAVO_COMPONENT
    KAVO_USAGE_COLORS

    void UpdateView(const ExpCardItem& card) override { ShowUsage(card.usedBattles, card.maxBattles); }
};

class ExpCardStarText : public MemberOf<ExpCardCoreView, TextMember> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    void UpdateView(const ExpCardItem& card) override { Show(card.star); }
};

/// Writes how many times the card multiplies experience.
class ExpCardXBoosterText : public MemberOf<ExpCardCoreView, TextMember> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    ExpCardXBoosterText() { textFormat = "X{0}"; }

    // A booster of 2 reads X2.
    void UpdateView(const ExpCardItem& card) override { Show(card.xBooster); }
};

class ExpCardRarityBackground : public RarityBackgroundOf<ExpCardCoreView> {
    KAVO_COMPONENT
    KAVO_RARITY_BACKGROUND
};

class FusionStonePointText : public UsageTextOf<FusionStoneCoreView> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    void UpdateView(const FusionStoneItem& stone) override { Show(stone.usedPoints, stone.maxPoints); }
};

// Turns to maxColor exactly when FusionStonePointText shows equal numbers, such as 100/100.
class FusionPointTextColor : public UsageColorOf<FusionStoneCoreView> {
    KAVO_COMPONENT
    KAVO_USAGE_COLORS

    void UpdateView(const FusionStoneItem& stone) override { ShowUsage(stone.usedPoints, stone.maxPoints); }
};

class FusionStoneStarText : public MemberOf<FusionStoneCoreView, TextMember> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)

    void UpdateView(const FusionStoneItem& stone) override { Show(stone.star); }
};

/// Shows the element that the stone serves.
class FusionStoneElementImage : public MemberOf<FusionStoneCoreView, ImageMember> {
    KAVO_COMPONENT
    Q_PROPERTY(Picture* icon MEMBER image)
    KAVO_REF(ElementArtSet, artSet)

    void UpdateView(const FusionStoneItem& stone) override { SetSprite(artSet->GetSprite(stone.element)); }
    void SetSprite(const Sprite& sprite) { Show(sprite); }
};

class FusionStoneRarityBackground : public RarityBackgroundOf<FusionStoneCoreView> {
    KAVO_COMPONENT
    KAVO_RARITY_BACKGROUND
};

// Draws the rarity of the house itself; each room's rarity is drawn by TrainingHouseRoomView from
// a different art set.
class TrainingHouseRarityBackground : public RarityBackgroundOf<TrainingHouseCoreView> {
    KAVO_COMPONENT
    KAVO_RARITY_BACKGROUND
};

/// One room of a training house: its rarity and its stars.
class TrainingHouseRoomView : public Component {
    // Not a MemberOf, so no core view feeds it; TrainingHouseRoomSetter finds it below each
    // created view and calls UpdateView.
    KAVO_COMPONENT
    KAVO_REF(Picture, background)
    KAVO_REF(Label, starText)
    KAVO_REF(StarRarityArtSet, starRarityArtSet)

    void UpdateView(const TrainingHouseRoom& room);
};

/// Shows a view for each room of the house, making more views as needed; it never drops one.
class TrainingHouseRoomSetter : public MemberOf<TrainingHouseCoreView> {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, roomTemplate)
    KAVO_REF(QQuickItem, parent)

    void UpdateDefault() override { UpdateRoomView({}); }
    void UpdateView(const TrainingHouseItem& house) override { UpdateRoomView(house.listOfRooms); }
    // An empty list hides every view that still exists, which is how UpdateDefault clears the
    // house.
    void UpdateRoomView(const QList<TrainingHouseRoom>& rooms);

private:
    // Entry i shows room i. An entry turns null if its view is destroyed, so test it before use.
    QList<QPointer<QQuickItem>> _trainingHouseRoomViews;
};

#undef KAVO_USAGE_COLORS
#undef KAVO_RARITY_BACKGROUND

} // namespace kavo
