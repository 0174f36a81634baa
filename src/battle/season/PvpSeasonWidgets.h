#pragma once

#include "battle/BattleMode.h"
#include "battle/season/LeaderboardRankReward.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"

namespace kavo {

/// Asks how the season stands whenever its popup opens, and prices the season's prizes after each answer.
class PvpContestDetailHandler : public Component {
    KAVO_COMPONENT

    void OnGetPvpContestDetail();
    /// Counts a won PvP battle among the season's wins.
    static void UpdatePlayerEarnKey();
    static BattleMode GetBattleMode();

private:
    void OnCreated() override;
    void OnEnabled() override;

    LeaderboardRankReward _leaderboardRankReward;
};

/// Counts each PvP battle that the player won among the season's wins, once, whichever season screens exist.
class PvpSeasonWinCounter : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

/// Counts down to the end of the season, and opens PvP fights until a set time before it.
class PvpSeasonCountdown : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, textCountdown)
    /// How long before the end of the season fights close.
    KAVO_FIELD(int, unEnablePvpFightSeconds)

    static constexpr int SecondPerDay = 86400;

    void SetSeasonCountdownInterval();
    void UpdateSeasonCountdown(int seconds);
    /// "02d 07:33:20".
    static QString FormattedDays(int seconds);

private:
    void OnEnabled() override;
    void OnDisabled() override { RemoveTimeManagerEvent(); }
    void RemoveTimeManagerEvent();
    void EmitEnablePvpFightEvent() const;

    int _countdownLimitSeconds = 0;
    /// The clock's second at the last tick, and the seconds counted since the countdown started.
    int _currentSeconds = 0;
    qint64 _elapsedSeconds = 0;
    bool _isUpdateTimer = false;
    bool _enablePvpFight = false;
    bool _isListening = false;
};

/// Names the current season.
class PvpCurrentSeasonIndexText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "Season {0}")
    KAVO_FIELD(QString, textDefault, "Season ---")

private:
    void OnEnabled() override;
    void UpdateView();
};

/// The table of the season's prizes: the tickets spent so far, and what each row of ranks wins.
class PvpSeasonRewardInfo : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, totalSpendTicketText)
    /// One per prize row; a text without a row shows `textDefault`.
    KAVO_LIST(Label, rewardTexts)
    /// The ranks of each row, from the row's own bounds: "1st", "4th to 10th".
    KAVO_LIST(Label, rankTexts)
    KAVO_FIELD(QString, textDefault, "-")

public:
    /// "1st", "2nd", "11th", "22nd".
    static QString Ordinal(int rank);
    static QString RanksOf(const Reward& row);

private:
    void OnEnabled() override;
    void UpdateView();
};

/// The tickets that the player has spent this season.
class MyCurrentSeasonPvpTicketExpensedText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textDefault, "0")

private:
    void OnCreated() override { text->SetText(textDefault); }
    void OnEnabled() override;
};

} // namespace kavo
