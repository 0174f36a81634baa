#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/widgets/RecyclingList.h"
#include "inventory/items/FragmentItemViews.h"
#include "inventory/services/CalculateMysteryChestRateServerService.h"
#include "inventory/services/OpenMysteryChestServerService.h"

namespace kavo {

/// One total of the last opening: the Pebran, the VeKo, the empty chests or the land fragments.
class MysteryItemViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(FragmentItemCoreView, missCoreView)
    KAVO_REF(FragmentItemCoreView, veKoCoreView)
    KAVO_REF(FragmentItemCoreView, pebranCoreView)
    KAVO_REF(FragmentItemCoreView, fragmentCoreView)

    void UpdateView(const OpenMysteryChestResponse& total);
};

/// Shows the totals of the last opening, one viewer each.
class OpenMysteryChestReceivedPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, contentParent)
    KAVO_REF(QQmlComponent, itemTemplate)

    void Redraw();

private:
    void OnCreated() override { Listen(EventName::Server::OpenMysteryChest, &OpenMysteryChestReceivedPanel::Redraw); }
    void OnEnabled() override { Redraw(); }

    QList<QPointer<QQuickItem>> _items;
};

/// The background of the empty chests: a heap of them when many chests were opened.
class RewardMissBackgroundImage : public MemberOf<FragmentItemCoreView> {
    KAVO_COMPONENT
    KAVO_REF(Picture, backGround)
    KAVO_REF(QQuickItem, icon)
    KAVO_FIELD(QString, multiSprite)
    KAVO_FIELD(QString, simpleSprite)

    void UpdateDefault() override;
    void UpdateView(const FragmentItemInfo& total) override;
};

/// The background of a token total, chosen by the amount after a single chest.
class RewardTokenBackgroundImage : public MemberOf<FragmentItemCoreView> {
    KAVO_COMPONENT
    KAVO_REF(Picture, backGround)
    /// By the largest amount that each drawing stands for, smallest first.
    KAVO_TABLE(int, QString, sprites)

    void UpdateDefault() override;
    void UpdateView(const FragmentItemInfo& total) override;

private:
    void Validate() override;
    void Show(const QString& sprite);
};

/// Writes an amount with thousands separators.
class TokenCoreViewText : public MemberOf<FragmentItemCoreView, TextMember> {
    KAVO_COMPONENT
    Q_PROPERTY(Component* ownItemCoreView MEMBER coreView)
    Q_PROPERTY(QString stringDefault MEMBER defaultString)
    Q_PROPERTY(QString stringFormat MEMBER textFormat)

    TokenCoreViewText() {
        defaultString = "-";
        textFormat = "{0:N0}";
    }

    void UpdateView(const FragmentItemInfo& total) override { Show(total.count); }
};

/// After a claim of land alone, leaves out the history and puts the next button in the middle.
class ChangeStageMysteryButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, historyButton)
    KAVO_REF(QQuickItem, goButton)
    KAVO_FIELD(QPointF, goPos)
    KAVO_FIELD(QPointF, claimByPointPos)

    void Redraw();

private:
    void OnCreated() override { Listen(EventName::Server::OpenMysteryChest, &ChangeStageMysteryButton::Redraw); }
    void OnEnabled() override { Redraw(); }
};

class MysteryChestRewardRateFrameCoreView : public CoreView<MysteryChestRateResponse> {
    KAVO_COMPONENT
};

/// A row of the list of odds.
class MysteryChestRewardRateFrameCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(MysteryChestRewardRateFrameCoreView, mysteryChestRewardRateFrameCoreView)

    void UpdateView(const MysteryChestRateResponse* rate);
};

/// Lists the odds of each reward, once a good reply has come.
class MysteryChestRewardRateViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellView)

public:
    static constexpr qreal RowHeight = 63;

    void Load();

private:
    void OnEnabled() override;

    bool _hasContent = false;
    QList<MysteryChestRateResponse> _dataList;
};

/// Names a reward of the list of odds.
class MysteryChestRewardRateNameText : public MemberOf<MysteryChestRewardRateFrameCoreView, TextMember> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)
    Q_PROPERTY(QString stringFormat MEMBER textFormat)

    MysteryChestRewardRateNameText() { textFormat = "{0} {1}"; }

    void UpdateView(const MysteryChestRateResponse& rate) override;
};

/// Writes a reward's odds in percent.
class MysteryChestRewardRateText : public MemberOf<MysteryChestRewardRateFrameCoreView, TextMember> {
    KAVO_COMPONENT
    Q_PROPERTY(QString stringDefault MEMBER defaultString)
    Q_PROPERTY(QString stringFormat MEMBER textFormat)

    MysteryChestRewardRateText() { textFormat = "{0}%"; }

    void UpdateView(const MysteryChestRateResponse& rate) override;
};

/// Colours a row of the odds by how much it is worth.
class MysteryChestRateTextColor : public MemberOf<MysteryChestRewardRateFrameCoreView> {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QColor, lowColor)
    KAVO_FIELD(QColor, midColor)
    KAVO_FIELD(QColor, highColor)

public:
    static constexpr int HighStartIndex = 9;
    static constexpr qint64 LimitLowQuantity = 50000;

    void UpdateDefault() override { text->SetColor(lowColor); }
    void UpdateView(const MysteryChestRateResponse& rate) override;
};

} // namespace kavo
