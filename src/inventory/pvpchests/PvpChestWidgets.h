#pragma once

#include "engine/widgets/Controls.h"
#include "inventory/items/ItemArtSets.h"
#include "inventory/items/PvpItemViews.h"
#include "inventory/pvpchests/PvpTotalRewardFrame.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

struct OpenPvpChestResponse;

KAVO_ENUM(PvpRewardType, Pebran = 0, Fragment = 1)
KAVO_ENUM(PvpRewardActiveState, Claim = 0, Claimed = 1)

/// How many keys a PvP chest holds.
class PvpKeyQuantityText : public MemberOf<PvpKeyCoreView, TextMember> {
    KAVO_COMPONENT

    void UpdateView(const PvpChest& chest) override { Show(chest.quantity); }
};

/// Draws a chest by its quality.
class PvpKeyChestImage : public MemberOf<PvpKeyCoreView, ImageMember> {
    KAVO_COMPONENT
    KAVO_FIELD(QString, goldSprite)
    KAVO_FIELD(QString, silverSprite)

    void UpdateView(const PvpChest& chest) override {
        Show(chest.qualityChest == QualityChest::Gold ? goldSprite : silverSprite);
    }
};

/// The player's PvP keys, after each opening and conversion.
class PlayerPvpKeyText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, defaultValue, "-")

private:
    void OnEnabled() override;
    void UpdateView();
};

/// Opens PvP chests with a set number of keys, and shows their rewards when the server hands over as many.
class OpenPvpChestButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_FIELD(int, numberKey, 1)
    KAVO_REF(UIRequestAsset, screenRequest)

    void OpenPvpChestRequest() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnOpenScreen() const;
};

/// One reward of a PvP chest: hidden behind its claim button until claimed, then its Pebran or fragments.
class PvpChestRewardItem : public Component {
    KAVO_COMPONENT
    /// By `PvpRewardType`: what shows a Pebran reward, and what shows a fragment.
    KAVO_LIST(QQuickItem, rewards)
    KAVO_REF(Label, pebranText)
    KAVO_REF(Label, numberFragmentText)
    KAVO_REF(Picture, fragmentIcon)
    KAVO_REF(FragmentArtSet, fragmentArtSet)
    KAVO_REF(Button, claimButton)

    void UpdateView(PvpRewardType type, int numberReward, int typeFragment);
    void SetActiveState(PvpRewardActiveState state);
    void AddOnClickListenerClaimButton(std::function<void()> callback);
    /// Shows a row of a reply.
    void ShowReward(const OpenPvpChestResponse& row);
};

/// What the opened chests of one reply hold, and whether the player has been paid for each. A reply is paid once,
/// whether its rewards are claimed one by one, all at once, or left when the panel closes.
class PvpChestRewardLedger {
public:
    /// Starts on the latest reply, unless it is the one already begun.
    bool Follow();
    bool IsClaimed(qsizetype row) const { return _claimed.value(row, true); }
    qsizetype ClaimedCount() const { return _claimed.count(true); }
    bool IsAllClaimed() const { return !_claimed.contains(false); }
    /// Pays one row; false when it was paid before.
    bool Claim(qsizetype row);
    /// Pays the rows still unpaid.
    void ClaimAll();

private:
    int _reply = -1;
    QList<bool> _claimed;
};

/// The panel of a chest opened with one key.
class PvpBoxByKeySimpleRewardPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, oKButton)
    KAVO_REF(PvpChestRewardItem, chestItem)
    KAVO_REF(Label, receiveText)
    KAVO_FIELD(QString, receiveString)

    void OnClaimReward();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _ledger.ClaimAll(); }
    void UpdateView();
    void SetActiveWidgetByReward(bool isReward);

    PvpChestRewardLedger _ledger;
    bool _isReward = false;
};

/// The panel of chests opened with several keys: a cell to claim for each, then their sum.
class PvpBoxByKeyMultipleRewardPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(PvpTotalRewardFrame, pvpTotalRewardFrame)
    KAVO_REF(QQuickItem, rewardPanel)
    KAVO_REF(QQmlComponent, chestItemTemplate)

    void OnClaimReward(qsizetype index);
    static int GetTotalPebran(const QList<OpenPvpChestResponse>& rows);
    static int GetTotalLandFragment(const QList<OpenPvpChestResponse>& rows);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateView();
    void UpdateItemList(const QList<OpenPvpChestResponse>& rows);
    void HideItems(qsizetype from);
    void ShowTotals();
    Routine DelayShowReward();
    Routine ShowPvpTotalRewardFrame();

    PvpChestRewardLedger _ledger;
    QList<PvpChestRewardItem*> _chestItems;
};

/// A chest's chance of Pebran or of fragments, in percent.
class OpenPvpChestInfoRateText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(PvpRewardType, pvpRewardType)
    KAVO_FIELD(QString, textFormat, "{0}%")
    KAVO_FIELD(QString, textDefault, "-")

    /// In percent.
    double GetTotalRate() const;

private:
    void OnEnabled() override;
    void UpdateView();
};

/// The smallest and largest amount of Pebran or land fragments that a chest holds.
class OpenPvpChestInfoValueText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(PvpRewardType, pvpRewardType)
    KAVO_FIELD(QString, textFormat, "{0} - {1}")
    KAVO_FIELD(QString, textDefault, "-")

private:
    void OnEnabled() override;
    void UpdateView();
};

/// Trades all the player's keys for rewards.
class ConvertPvpKeyRequestButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// What `ButtonByPvpKeySetter` does to its button.
KAVO_ENUM(PvpKeyTypeSetter, Active = 0, Interactable = 1)

/// Shows, or lets the player use, a button only while they hold keys.
class ButtonByPvpKeySetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Control, button)
    KAVO_FIELD(PvpKeyTypeSetter, stage)

    static bool HasPvpKey();

private:
    void OnEnabled() override;
    void UpdateView();

    bool _isListening = false;
};

/// What a conversion of keys gave: the chests, their Pebran and their land fragments.
class ConvertPvpKeyRewardInfoPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, infoText)
    KAVO_FIELD(QString, formatString1, "{0}")
    KAVO_REF(Label, pebranText)
    KAVO_FIELD(QString, formatString2, "{0:N0}")
    KAVO_REF(Label, fragmentCountText)
    KAVO_FIELD(QString, formatString3, "{0:N0}")
    KAVO_REF(FragmentArtSet, fragmentArtSet)
    KAVO_REF(Picture, fragmentImage)
    KAVO_REF(QQuickItem, pebranObject)
    KAVO_REF(QQuickItem, fragmentObject)
    /// Where a reward that is shown alone stands.
    KAVO_REF(QQuickItem, simpleTransform)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void UpdateView();

    QPointF _pebranPosition;
    QPointF _fragmentPosition;
};

/// The chest that the player won in the battle just ended.
class PvpRewardChest : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Picture, rewardChest)
    KAVO_OPTIONAL_REF(Picture, spriteMask)
    KAVO_FIELD(QString, goldChest)
    KAVO_FIELD(QString, silverChest)

    void UpdateView();

private:
    void OnCreated() override;
    void OnEnabled() override;

    bool _isFirstUpdated = false;
};

/// What the player won in the battle just ended, in a totals frame.
class PvpOpenChestRewardBattle : public Component {
    KAVO_COMPONENT
    KAVO_REF(PvpTotalRewardFrame, pvpTotalRewardFrame)

    void UpdateView();

private:
    void OnCreated() override;
    void OnEnabled() override;

    bool _isFirstUpdated = false;
};

} // namespace kavo
