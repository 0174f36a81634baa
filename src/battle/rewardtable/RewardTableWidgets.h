#pragma once

#include "battle/BattleMode.h"
#include "battle/records/EndGameResponse.h"
#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "inventory/items/PvpItemViews.h"

namespace kavo {

class CardIndexConfig;
class ElementArtSet;
class HeroVisual;

/// A card number of a player's history, and whether the player played it.
struct SelectCardHistory {
    static constexpr int MinCardIndex = 1;
    static constexpr int MaxCardIndex = 10;

    int index = 0;
    bool isSelected = false;

    bool operator==(const SelectCardHistory&) const = default;
};

namespace SelectCardsHistoryUtils {

QList<int> GetStandardSetCards();
/// The cards played, in play order, then the rest in ascending order.
QList<SelectCardHistory> ConvertToSet10Cards(const QList<int>& played);

} // namespace SelectCardsHistoryUtils

/// How a card of a history looks, played or not.
class HistoryCardViewConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QColor, selectedColor, Qt::white)
    KAVO_FIELD(QColor, unSelectedColor, Qt::gray)
};

/// One card of a history.
class HistoryCardView : public Component {
    KAVO_COMPONENT
    KAVO_REF(CardIndexConfig, cardIndexConfig)
    KAVO_REF(HistoryCardViewConfig, cardViewConfig)
    KAVO_REF(Picture, card)
    KAVO_OPTIONAL_REF(Label, numberText)

    void UpdateView(const SelectCardHistory& entry);
};

/// One player's row of a history.
class SelectedCardsHistoryPresenterMember : public SceneData {
    KAVO_DATA
    KAVO_REF(QQuickItem, contentParent)

    void InstantiateCard(QQmlComponent* cardTemplate);
    void ShowCard(qsizetype slot, const SelectCardHistory& entry);
    void SetActiveCard(qsizetype slot, bool active);

    QList<HistoryCardView*> SelectedCardImages;
    QList<SelectCardHistory> selectCardHistoryList;
};

/// The cards that both players played, a page at a time.
class SelectedCardsHistoryPresenter : public Component {
    KAVO_COMPONENT
    KAVO_REF(SelectedCardsHistoryPresenterMember, selfPresenter)
    KAVO_REF(SelectedCardsHistoryPresenterMember, opponentPresenter)
    KAVO_REF(QQmlComponent, selectedCardImageTemplate)
    KAVO_FIELD(int, numberSlotInPage, 5)
    KAVO_REF(Control, nextPageButton)
    KAVO_REF(Control, previousPageButton)

    void OnEndGame();
    void ViewPage(int page);
    void ViewFirstPage() { ViewPage(0); }

private:
    void OnCreated() override;
    void OnEnabled() override { OnEndGame(); }

    int _numberPageViewing = 0;
};

/// One player's line of the score table: scores, team power, main hero and the chest won.
class PvpPlayerRewardStatisticalTable : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, damageText)
    KAVO_REF(Label, lastHitText)
    KAVO_REF(Label, totalText)
    KAVO_REF(Label, teamPowerText)
    KAVO_FIELD(QString, scoreFormat, "{0:N0}")
    KAVO_REF(Label, titleOfOwner)
    /// What each side is called in the table.
    KAVO_TABLE(Owner, QString, titleOfOwners)
    KAVO_REF(HeroVisual, heroVisual)
    KAVO_REF(PvpKeyCoreView, pvpKeyCoreView)

    void UpdateView(const EndGameResponse::PlayerInfo& row, Owner owner);
};

/// The score table of both players, the player first.
class PvpBattleRewardStatisticalTable : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

    static constexpr qreal CellSize = 96;

    static EndGameResponse::PlayerInfo GetPlayerInfo(Owner owner);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Reload();

    QList<Owner> _players{Owner::Self, Owner::Opponent};
};

/// One player's reward summary: scores, main hero, team power and chest.
class PvPPlayerReward : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(Label, damageText)
    KAVO_REF(Label, lastHitText)
    KAVO_REF(Label, totalText)
    KAVO_FIELD(QString, scoreFormat, "{0:N0}")
    KAVO_REF(Picture, avatarBackGround)
    KAVO_REF(Picture, avatar)
    KAVO_REF(Label, teamPower)
    KAVO_REF(ElementArtSet, artSet)
    KAVO_FIELD(QString, powerFormat, "{0:N0}")
    KAVO_REF(Label, countText)
    KAVO_REF(Picture, chestImage)
    KAVO_FIELD(QString, goldChest)
    KAVO_FIELD(QString, silverChest)

    static constexpr int Simple = 1;

    void UpdateView();
    EndGameResponse::PlayerInfo GetPlayerInfo() const;

private:
    void OnCreated() override;
    void OnStarted() override { UpdateView(); }
};

/// Says why a player got what they got: the default, a free room's rewards used up, or a leaver.
class PvpRewardCaseContent : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, defaultString)
    KAVO_FIELD(QString, outOfLimitFreeReward)
    KAVO_FIELD(QString, disconnect)

    void UpdateView();

private:
    void OnCreated() override;
    void OnEnabled() override;

    bool _isFirstLoaded = false;
};

/// Shows an object while a player's row holds a reward, or, with `isEnable` off, while it holds none.
class ActiveByPvPCaseSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, target)
    KAVO_FIELD(Owner, owner)
    KAVO_FIELD(bool, isEnable, true)

    void UpdateView();

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateView(); }
};

} // namespace kavo
