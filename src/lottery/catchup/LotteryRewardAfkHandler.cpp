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
        entry->time = WinMark();
    } else {
        storage.lotteries.append({NetworkService::PlayerInfo().address, WinMark()});
    }
    Preferences::SetString(LotteryStorage, Json::Write(storage));
    Preferences::Save();
}

qint64 LotteryRewardAfkHandler::CurrentMark(qint64 leadMilliseconds) {
    // The start of the cycle by the server's clock, in milliseconds. The game clock runs behind the server's, so a win
    // pushed at a draw would otherwise be marked in the cycle before it and shown again at the next login.
    const qint64 cycle = std::max<qint64>(_cycleSeconds, 1) * 1000;
    const TimeManager* clock = TimeManager::Instance();
    const qint64 now = (clock ? clock->ServerNow() : Clock::UtcNow()).toMSecsSinceEpoch();
    return (now + std::min(leadMilliseconds, cycle / 2)) / cycle * cycle;
}

qint64 LotteryRewardAfkHandler::WinMark() {
    // The server's time comes in whole seconds and a moment late, so its reading here runs behind by up to a second
    // and the reply's way. A win is told only after its draw: one heard that close before a cycle begins is of it.
    constexpr qint64 ReadingLagMilliseconds = 5000;
    return CurrentMark(ReadingLagMilliseconds);
}

bool LotteryRewardAfkHandler::HasSeenLastDraw() {
    const LocalStorageLottery entry = GetStorageLottery();
    return BelongsToPlayer(entry.address) && entry.time >= CurrentMark();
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
