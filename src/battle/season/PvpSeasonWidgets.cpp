/*
 * Runs the season screens off the stored season reply. Enabling the handler sends the request; the
 * answer rebuilds the prize list, which goes out on the bus for the reward table to read. The
 * countdown takes the same reply, ticks with TimeManager and announces whether fights are open.
 * Wins are counted apart from all this, when a battle ends.
 */
#include "battle/season/PvpSeasonWidgets.h"

#include "battle/season/GetPvpContestDetailServerService.h"
#include "battle/services/EndGameServerService.h"
#include "core/clock/TimeManager.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {
namespace {

// Built once, on first use; the handler emits on this name and the reward table listens to it.
const QString& PrizesSlot() {
    static const QString name = EventName::UI::Select<LeaderboardRankReward>();
    return name;
}

} // namespace

void PvpContestDetailHandler::OnCreated() {
    Listen(EventName::Server::GetPvpContestDetail, &PvpContestDetailHandler::OnGetPvpContestDetail);
}

void PvpSeasonWinCounter::OnCreated() {
    // Only this class listens for the end of a battle. If the handler did so too, a win would be
    // counted twice.
    Listen(EventName::Server::EndGame, &PvpContestDetailHandler::UpdatePlayerEarnKey);
}

BattleMode PvpContestDetailHandler::GetBattleMode() {
    // With no mode on the bus this gives None, which fails the PvP test, so such a battle is not
    // counted.
    return Bus::DataOr<BattleMode>(EventName::Client::Battle::BattleMode, BattleMode::None);
}

void PvpContestDetailHandler::UpdatePlayerEarnKey() {
    const auto& end = EndGameServerService::Response();
    // Only a battle that the player won counts as a win; the result needs both rows.
    if (LoginServerService::IsNotLoggedIn() || end.IsError() || end.data.player.size() < 2 ||
        GetBattleMode() != BattleMode::PvP) {
        return;
    }
    if (EndGameServerService::GetClientData().GetResultBattle() == ResultBattle::Victory) {
        LoginServerService::AddPvpWinGame(1);
    }
}

void PvpContestDetailHandler::OnEnabled() {
    if (LoginServerService::IsLoggedIn()) {
        GetPvpContestDetailServerService::SendRequestAndWait();
    }
}

void PvpContestDetailHandler::OnGetPvpContestDetail() {
    // The prize rows come from the configuration; without it the previous list stays and nothing
    // is emitted.
    if (!LoadGameConfigServerService::Response().IsError()) {
        _leaderboardRankReward = LeaderboardRankReward(GameConfig().pvp);
        Bus::Emit(PrizesSlot(), _leaderboardRankReward);
    }
}

void PvpSeasonCountdown::OnEnabled() {
    // A reply that is already stored starts the countdown at once; each later one restarts it.
    SetSeasonCountdownInterval();
    ListenWhileEnabled(EventName::Server::GetPvpContestDetail, &PvpSeasonCountdown::SetSeasonCountdownInterval);
}

void PvpSeasonCountdown::SetSeasonCountdownInterval() {
    const auto& detail = GetPvpContestDetailServerService::Response();
    if (detail.IsError()) {
        return;
    }
    // The reply counts milliseconds and the clock seconds: an end at 1700000090500 seen at
    // 1700000000 leaves 90 seconds.
    const qint64 left = detail.data.finishedTime / 1000 - Clock::UtcNow().toSecsSinceEpoch();
    // A season already over changes nothing here, so a countdown past its limit stays there and
    // goes on asking at each tick.
    if (left <= 0) {
        return;
    }
    // Makes the next tick take its own second as the new base, so time counted before this reply
    // is not charged to the new limit.
    _isUpdateTimer = true;
    // Fights open first; the tick closes them again if the time left is already within the closing
    // window.
    _enablePvpFight = true;
    _countdownLimitSeconds = Saturate<int>(left);
    EmitEnablePvpFightEvent();
    TimeManager* clock = TimeManager::Instance();
    // The tick is registered once. On later replies it is run by hand instead, so the new limit
    // shows without waiting for the clock.
    if (!std::exchange(_isListening, true)) {
        clock->AddEvent(this, &PvpSeasonCountdown::UpdateSeasonCountdown);
    } else {
        UpdateSeasonCountdown(clock->Seconds());
    }
}

// Adds the seconds since the last tick to the elapsed time. From 86398 to 5 the step is (5 - 86398
// + 86400) % 86400 = 7. Right after a reset the step is 0, so the full limit shows first. Steps of
// a whole day or more would lose their full days.
void PvpSeasonCountdown::UpdateSeasonCountdown(int seconds) {
    if (std::exchange(_isUpdateTimer, false)) {
        _currentSeconds = seconds;
        _elapsedSeconds = 0;
    }
    // The clock's second wraps at midnight; counting the steps keeps the countdown right across it.
    _elapsedSeconds += (seconds - _currentSeconds + SecondPerDay) % SecondPerDay;
    _currentSeconds = seconds;
    // Strictly greater, so a remaining time of 0 is still shown before the requests begin.
    if (_elapsedSeconds > _countdownLimitSeconds) {
        // The season has run out: ask until the server tells of the next one.
        GetPvpContestDetailServerService::SendRequest();
        return;
    }
    const int remaining = _countdownLimitSeconds - static_cast<int>(_elapsedSeconds);
    // The flag lets the closing be announced once per countdown, not at each tick within the
    // window.
    if (remaining <= unEnablePvpFightSeconds && _enablePvpFight) {
        _enablePvpFight = false;
        EmitEnablePvpFightEvent();
    }
    textCountdown->SetText(FormattedDays(remaining));
}

// 200000 seconds are 2 days and 27200 seconds, which reads "02d 07:33:20".
QString PvpSeasonCountdown::FormattedDays(int seconds) {
    return Format("{0:D2}d {1}", seconds / SecondPerDay, TimeManager::FormattedSeconds(seconds % SecondPerDay));
}

// Clears the flag along with the registration, so the next enabling registers the tick again.
// Without a clock the flag is left as it was.
void PvpSeasonCountdown::RemoveTimeManagerEvent() {
    if (TimeManager* clock = TimeManager::Instance(); clock && std::exchange(_isListening, false)) {
        clock->RemoveEvent(this, &PvpSeasonCountdown::UpdateSeasonCountdown);
    }
}

void PvpSeasonCountdown::EmitEnablePvpFightEvent() const {
    Bus::Emit(EventName::UI::Select<EnablePvpFight>(), EnablePvpFight{_enablePvpFight});
}

void PvpCurrentSeasonIndexText::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetPvpContestDetail, &PvpCurrentSeasonIndexText::UpdateView);
    UpdateView();
}

void PvpCurrentSeasonIndexText::UpdateView() {
    const auto& detail = GetPvpContestDetailServerService::Response();
    const bool known = LoginServerService::IsLoggedIn() && !detail.IsError();
    text->SetText(known ? Format(textFormat, detail.data.seasonIndex) : textDefault);
}

QString PvpSeasonRewardInfo::Ordinal(int rank) {
    const int tens = rank % 100;
    const int units = rank % 10;
    const char* suffix = "th";
    // 11 to 13 take "th" in every hundred: 111 gives "111th", while 121 goes by its last digit and
    // gives "121st".
    if (tens < 11 || tens > 13) {
        suffix = units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
    }
    return QString::number(rank) + suffix;
}

// Equal or reversed bounds name the first rank alone.
QString PvpSeasonRewardInfo::RanksOf(const Reward& row) {
    return row.topMax > row.topMin ? Ordinal(row.topMin) + " to " + Ordinal(row.topMax) : Ordinal(row.topMin);
}

void PvpSeasonRewardInfo::OnEnabled() {
    ListenWhileEnabled(PrizesSlot(), &PvpSeasonRewardInfo::UpdateView);
    UpdateView();
}

void PvpSeasonRewardInfo::UpdateView() {
    if (LoginServerService::IsNotLoggedIn()) {
        return;
    }
    totalSpendTicketText->SetText(Format("{0:N0}", GetPvpContestDetailServerService::Data().totalSpendPVPTicket));
    // Before any prize list has been sent this is empty, and each text falls back to its default.
    const QList<Reward> rows = Bus::DataOr<LeaderboardRankReward>(PrizesSlot()).GetRanks();
    for (qsizetype i = 0; i < rewardTexts.size(); ++i) {
        rewardTexts[i]->SetText(i < rows.size() ? FormatNumber(rows[i].pebran, u"N0") : textDefault);
    }
    for (qsizetype i = 0; i < rankTexts.size(); ++i) {
        // A row whose ranks could not be read names no rank, rather than a "0th".
        rankTexts[i]->SetText(i < rows.size() && rows[i].topMin >= 1 ? RanksOf(rows[i]) : textDefault);
    }
}

// Reads the login record only when enabled; it does not follow later replies. Without a login the
// text keeps what it showed.
void MyCurrentSeasonPvpTicketExpensedText::OnEnabled() {
    if (LoginServerService::IsLoggedIn()) {
        text->SetText(FormatNumber(LoginServerService::Response().data.numberPVPContestSpendTicket, u"N0"));
    }
}

KAVO_REGISTER(PvpContestDetailHandler, PvpSeasonWinCounter, PvpSeasonCountdown, PvpCurrentSeasonIndexText,
              PvpSeasonRewardInfo, MyCurrentSeasonPvpTicketExpensedText)

} // namespace kavo

#include "moc_PvpSeasonWidgets.cpp"
