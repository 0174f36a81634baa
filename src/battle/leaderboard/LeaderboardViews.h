#pragma once

#include "battle/season/PvpContestDetailResponse.h"
#include "core/themes/ArtSets.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "nation/NationConfig.h"
#include "ui/views/MemberViews.h"
#include "ui/widgets/PlayerAddressFormatConfig.h"

namespace kavo {

/// One row of the leaderboard.
struct LeaderboardPvpData {
    QString owner;
    int numberGoldChest = 0;
    /// From 1.
    int rank = 0;
    int numberSpendPvpTicket = 0;
    QString nation;
};

class LeaderboardPvpCoreView : public CoreView<LeaderboardPvpData> {
    KAVO_COMPONENT
};

class PvpPlayerCoreView : public CoreView<PvpPlayerInfo> {
    KAVO_COMPONENT
};

/// Lists the current season's leaderboard, holding only the rows on view.
class LeaderboardViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, listScroller)
    KAVO_REF(QQmlComponent, leaderboardPvpTemplate)
    KAVO_REF(QQuickItem, noPlayersFoundText)

    static constexpr qreal CellViewSize = 60;

    void OnLoadLeaderboardPVP();

private:
    void OnEnabled() override;

    QList<LeaderboardPvpData> _dataList;
};

/// A cell of the leaderboard.
class LeaderboardCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(LeaderboardPvpCoreView, leaderboardPvpCoreView)

    void UpdateView(const LeaderboardPvpData& row) { leaderboardPvpCoreView->UpdateView(row); }
};

/// The rank: a medal for the first ranks, the number for the rest.
class LeaderboardPvpRank : public MemberOf<LeaderboardPvpCoreView, TextMember> {
    KAVO_COMPONENT
    KAVO_REF(Picture, highRankImage)
    KAVO_REF(LuckyOrimoRankArtSet, artSet)
    KAVO_FIELD(QString, defaultSprite)

    void UpdateDefault() override;
    void UpdateView(const LeaderboardPvpData& row) override;
};

class LeaderboardPvpAddressText : public MemberOf<LeaderboardPvpCoreView, TextMember> {
    KAVO_COMPONENT
    KAVO_REF(PlayerAddressFormatConfig, formatConfig)

    LeaderboardPvpAddressText() { defaultString = "-"; }

    void UpdateView(const LeaderboardPvpData& row) override {
        text->ShowAsWritten(formatConfig->FormattedAddress(row.owner));
    }
};

class LeaderboardPlayerNationImage : public MemberOf<LeaderboardPvpCoreView> {
    KAVO_COMPONENT
    /// Flags are characters of the emoji font.
    KAVO_REF(Label, image)
    KAVO_REF(NationConfig, nationConfig)

    void UpdateDefault() override { image->SetText(nationConfig->GetNation({}).art); }
    void UpdateView(const LeaderboardPvpData& row) override { image->SetText(nationConfig->GetNation(row.nation).art); }
};

class LeaderboardPvpEarnKeyText : public MemberOf<LeaderboardPvpCoreView, TextMember> {
    KAVO_COMPONENT

    void UpdateView(const LeaderboardPvpData& row) override { Show(row.numberGoldChest); }
};

class LeaderboardCurrentSeasonPvpTicketExpensedText : public MemberOf<LeaderboardPvpCoreView, TextMember> {
    KAVO_COMPONENT

    LeaderboardCurrentSeasonPvpTicketExpensedText() { defaultString = "-----"; }

    void UpdateView(const LeaderboardPvpData& row) override;
};

/// What the row's rank would win from the current pool.
class LeaderboardPvpPebranRewardText : public MemberOf<LeaderboardPvpCoreView, TextMember> {
    KAVO_COMPONENT

    LeaderboardPvpPebranRewardText() { defaultString = "-----"; }

    void UpdateView(const LeaderboardPvpData& row) override;
};

/// The player's place this season; empty where the medal shows it.
class LeaderboardPlayerRankText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(int, topRank, 3)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(QString, textDefault, "500+")

private:
    void OnEnabled() override;
    void UpdateView();
};

/// The player's medal this season, while their place has one.
class LeaderboardMyRankCurrentSeasonImage : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_REF(LuckyOrimoRankArtSet, artSet)
    KAVO_FIELD(QString, spriteDefault)

private:
    void OnEnabled() override;
    void UpdateView();
};

/// The gold chests that the player has won this season.
class LeaderboardGoldChestThisSeasonText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(QString, textDefault, "-")

private:
    void OnEnabled() override;
    void UpdateView();
};

/// Asks for the leaderboard again, then rests for a while.
class LeaderboardRefreshButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(Label, text)
    KAVO_REF(Picture, image)
    KAVO_FIELD(QString, refreshString)
    KAVO_FIELD(int, limitSeconds, 10)
    KAVO_FIELD(QString, normalSprite)
    KAVO_FIELD(QString, countdownSprite)

    void RefreshLeaderboard();
    void UpdateTimeCountdown(int currentSeconds);

private:
    void OnCreated() override;

    int _startTimer = 0;
    /// Seconds since the click, counted across the clock's midnight.
    int _elapsed = 0;
    int _lastSecond = 0;
    bool _isUpdateTimer = false;
    bool _isCounting = false;
};

/// Hands the player's own figures of this season to its view.
class PvpSelfInfo : public Component {
    KAVO_COMPONENT
    KAVO_REF(PvpPlayerCoreView, coreView)

private:
    void OnEnabled() override;
    void UpdateView();
};

/// The number of battles that the player has fought this season.
class PvpPlayerBattleNumberText : public MemberOf<PvpPlayerCoreView, TextMember> {
    KAVO_COMPONENT
    KAVO_FIELD(float, defaultValue)
    Q_PROPERTY(QString valueFormat MEMBER textFormat)

    PvpPlayerBattleNumberText() { textFormat = "{0:N2}"; }

    void UpdateDefault() override { Show(defaultValue); }
    void UpdateView(const PvpPlayerInfo& info) override { Show(static_cast<float>(info.numberPVPGame)); }
};

/// The free rewards that the player can still receive.
class PvpPlayerNumberFreeRewardText : public MemberOf<PvpPlayerCoreView, TextMember> {
    KAVO_COMPONENT
    KAVO_FIELD(float, defaultValue)
    Q_PROPERTY(QString valueFormat MEMBER textFormat)

    PvpPlayerNumberFreeRewardText() { textFormat = "{0:P2}"; }

    void UpdateDefault() override { Show(defaultValue); }
    void UpdateView(const PvpPlayerInfo& info) override { Show(static_cast<float>(info.numberReceivedFreeMaterial)); }
};

/// The keys that a PvP battle earns.
class EarnKeyRewardByPvpBattleText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(QString, textDefault, "-")

private:
    void OnEnabled() override;
};

} // namespace kavo
