#include "lottery/catchup/LotteryRewardAfkHandler.h"

#include "core/clock/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Clock.h"
#include "lottery/services/GetLotteryDetailServerService.h"
#include "lottery/services/GetLotteryResultByDateServerService.h"
#include "lottery/services/LotteryRules.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/routing/NetworkApiManager.h"
#include "net/services/NetworkService.h"

namespace kavo {

namespace {

using LotteryRules::BelongsToPlayer;

LotteriesStorage ReadStorage() {
    // A text that cannot be read counts as none.
    const QByteArray text = Preferences::GetString(LotteryRewardAfkHandler::LotteryStorage).toUtf8();
    return Json::Parse<LotteriesStorage>(text).value_or(LotteriesStorage());
}

void Replay(const WinTicketResponse& ticket, LotteryType draw, qint64 amount) {
    const FakeLotteryRewardAPI win{.data = {ticket.luckyNumber, ticket.winOrder, EnumName(draw), amount}};
    NetworkApiManager::OnResponse(Json::Write(win));
}

QList<WinTicketResponse> OwnedTickets(const GetLotteryResultByDateResponse& result) {
    QList<WinTicketResponse> owned;
    for (const WinTicketResponse& ticket : result.winTickets) {
        if (BelongsToPlayer(ticket.owner)) {
            owned.append(ticket);
        }
    }
    return owned;
}

} // namespace

LocalStorageLottery LotteryRewardAfkHandler::GetStorageLottery() {
    for (const LocalStorageLottery& entry : ReadStorage().lotteries) {
        if (BelongsToPlayer(entry.address)) {
            return entry;
        }
    }
    return {};
}

int LotteryRewardAfkHandler::GetRewardIntervalTime() {
    return GameConfig().lottery.reward_interval_time;
}

qint64 LotteryRewardAfkHandler::GetPreviousJackpotPebran() {
    return static_cast<qint64>(LotteryRules::ShownJackpot());
}

qint64 LotteryRewardAfkHandler::GetPreviousDailyPebran(int winOrder, int ticketsSold) {
    return LotteryRules::DailyPrize(ticketsSold, winOrder);
}

void LotteryRewardAfkHandler::OnCreated() {
    Listen(EventName::Server::LoginByMetamask, &LotteryRewardAfkHandler::OnLogIn);
    Listen(EventName::Client::Lottery::ShowWinner, &LotteryRewardAfkHandler::OnShowWinner);
    Listen(EventName::Server::WinLottery, &LotteryRewardAfkHandler::OnWinLottery);
    Listen(EventName::Server::LoadGameConfig, &LotteryRewardAfkHandler::OnLoadGameConfig);
}

void LotteryRewardAfkHandler::OnDisabled() {
    if (TimeManager* clock = TimeManager::Instance(); clock && std::exchange(_isCounting, false)) {
        clock->RemoveEvent(this, &LotteryRewardAfkHandler::UpdateTime);
    }
}

void LotteryRewardAfkHandler::OnLogIn() {
    _isCheckDue = true;
}

void LotteryRewardAfkHandler::OnShowWinner() {
    if (_cycleSeconds > 0) {
        StartRoutine(CatchUp());
    } else {
        _isCheckDue = true;
    }
}

void LotteryRewardAfkHandler::OnLoadGameConfig() {
    if (LoadGameConfigServerService::Response().IsError()) {
        return;
    }
    _cycleSeconds = GameConfig().lottery.GetRewardScheduleSeconds();
    if (!std::exchange(_isCounting, true)) {
        TimeManager::Instance()->AddEvent(this, &LotteryRewardAfkHandler::UpdateTime);
    }
    if (std::exchange(_isCheckDue, false) && _cycleSeconds > 0) {
        StartRoutine(CatchUp());
    }
}

void LotteryRewardAfkHandler::UpdateTime(int second) {
    _nextCycleSeconds = LotteryRules::SecondsToNextDraw(second, _cycleSeconds);
}

void LotteryRewardAfkHandler::OnWinLottery() {
    if (NetworkService::PlayerInfo().address.isEmpty()) {
        return;
    }
    LotteriesStorage storage = ReadStorage();
    const auto entry =
        std::ranges::find_if(storage.lotteries, [](const auto& kept) { return BelongsToPlayer(kept.address); });
    if (entry != storage.lotteries.end()) {
        entry->time = CurrentMark();
    } else {
        storage.lotteries.append({NetworkService::PlayerInfo().address, CurrentMark()});
    }
    Preferences::SetString(LotteryStorage, Json::Write(storage));
    Preferences::Save();
}

qint64 LotteryRewardAfkHandler::CurrentMark() {
    // As the clock stands now, which the configuration may just have moved.
    UpdateTime(TimeManager::Instance()->Seconds());
    return Clock::UnixMilliseconds() + (qint64{_nextCycleSeconds} - GetRewardIntervalTime()) * 1000;
}

bool LotteryRewardAfkHandler::HasSeenLastDraw() {
    const LocalStorageLottery entry = GetStorageLottery();
    // Marks of one cycle lie within a second of each other and a cycle apart from the next: compared as instants, they
    // give one answer in every time zone.
    return BelongsToPlayer(entry.address) && entry.time >= CurrentMark() - qint64{_cycleSeconds} * 500;
}

Routine LotteryRewardAfkHandler::CatchUp() {
    // The clock takes the server's time from the same configuration.
    co_await NextFrame();
    if (!HasSeenLastDraw()) {
        co_await OnJackpot();
    }
}

Routine LotteryRewardAfkHandler::OnJackpot() {
    const auto reply = co_await GetLotteryResultByDateServerService::SendRequest(
        GetLotteryResultByDateRequest::OfPreviousCycle(LotteryType::JACKPOT));
    if (reply.IsError()) {
        co_return;
    }
    if (const QList<WinTicketResponse> owned = OwnedTickets(reply.data); !owned.isEmpty()) {
        // The amount is worked out from the pools as they stand.
        co_await GetLotteryDetailServerService::Load();
        for (const WinTicketResponse& ticket : owned) {
            Replay(ticket, LotteryType::JACKPOT, GetPreviousJackpotPebran());
        }
    }
    co_await OnDaily();
}

Routine LotteryRewardAfkHandler::OnDaily() {
    const auto reply = co_await GetLotteryResultByDateServerService::SendRequest(
        GetLotteryResultByDateRequest::OfPreviousCycle(LotteryType::DAILY));
    if (reply.IsError()) {
        co_return;
    }
    for (const WinTicketResponse& ticket : OwnedTickets(reply.data)) {
        Replay(ticket, LotteryType::DAILY, GetPreviousDailyPebran(ticket.winOrder, reply.data.numberTicket));
    }
}

KAVO_REGISTER(LotteryRewardAfkHandler)

} // namespace kavo

#include "moc_LotteryRewardAfkHandler.cpp"
