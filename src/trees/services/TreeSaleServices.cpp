/*
 * Asks the REST API about the tree sale in two independent ways: what a wallet may buy and when,
 * and how many trees are left. Each service keeps its last parsed answer and announces it on the
 * bus, so listeners read the state back through Response(). The white-list request is sent once
 * and its answer is dropped if the player has changed meanwhile. The count runs as a single
 * coroutine job that asks again while the answers are unreadable.
 */
#include "trees/services/TreeSaleServices.h"

#include "core/clock/TimeManager.h"
#include "core/settings/Settings.h"
#include "core/utils/KLogger.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "ui/feedback/ToastData.h"
#include "wallet/chain/BlockChainConfig.h"

namespace kavo {
namespace {

/// The seconds before each further try.
constexpr std::array RetryPauses{0.0, 1.0, 2.0, 4.0};

/// A date that names no zone is the server's, which is UTC.
QDateTime ReadSaleDate(const QString& text) {
    QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (date.timeSpec() == Qt::LocalTime) {
        // This relabels the clock reading without converting it: 10:00 with no zone becomes 10:00
        // UTC. A text that carries its own offset or a Z is not local time and skips this step.
        date.setTimeSpec(Qt::UTC);
    }
    // The ISO form is tried first, and the month-first form with AM or PM only when that fails. If
    // neither fits, the result is an invalid date, which GetCountdown turns into none.
    return date.isValid() ? date : ParseDate(text, u"M/d/yyyy h:mm:ss tt").value_or(QDateTime());
}

void LogSaleAnswer(const QByteArray& body) {
    KLogger::LogLog("Response: <color=yellow>" + body + "</color>");
}

} // namespace

std::optional<qint64> CheckWhiteListBuyTreeResponse::GetCountdown(const QString& timer) {
    const QDateTime date = ReadSaleDate(timer);
    return date.isValid() ? std::optional(TimeManager::Instance()->ServerNow().secsTo(date)) : std::nullopt;
}

CheckWhiteListBuyTreeService::CheckWhiteListBuyTreeService() {
    // The answer belongs to one wallet, so it must not outlive a change of player.
    Bus::Subscribe(EventName::Client::PlayerChanged, this, [this] { _response.reset(); });
}

const std::optional<CheckWhiteListBuyTreeResponse>& CheckWhiteListBuyTreeService::Response() {
    return PerGame<CheckWhiteListBuyTreeService>()._response;
}

void CheckWhiteListBuyTreeService::SendRequest(bool isCheckWhitelist, std::optional<QString> address) {
    Bus::Emit(EventName::Select::IsCheckWhiteList, isCheckWhitelist);
    // Without an address the logged-in player's id is used. It is copied into the callback, to be
    // compared with whoever is logged in when the answer arrives.
    const QString asker = address.value_or(LoginServerService::Response().data.id);
    const QString url = FormatUrl(BlockChainConfig::requestOpenTreeInfo, Settings::Current().serverUrl, asker);
    KLogger::LogLog("Send: <color=#00B0F0>" + url + "</color>");
    Http::Get(url).Then(&PerGame<CheckWhiteListBuyTreeService>(),
                        [isCheckWhitelist, asker](const HttpResponse& answer) {
                            // The right to buy is the asker's: an answer that comes after another player has logged in
                            // is not theirs.
                            if (!NetworkService::IsSelf(asker)) {
                                return;
                            }
                            if (answer.IsSuccess()) {
                                OnResponse(answer.body, isCheckWhitelist);
                            } else if (isCheckWhitelist) {
                                // The tap that asked would open nothing; the times that the fair shows stay.
                                ToastData{Unreadable, ToastLevel::Danger}.Show();
                            }
                        });
}

void CheckWhiteListBuyTreeService::OnResponse(const QByteArray& message, bool isCheckWhitelist) {
    LogSaleAnswer(message);
    // An unreadable body replaces the earlier answer with none, and the event below still goes
    // out, so its listeners must check Response() before they use it. A failed request never gets
    // here and leaves the earlier answer in place.
    PerGame<CheckWhiteListBuyTreeService>()._response = Json::Parse<CheckWhiteListBuyTreeResponse>(message);
    Bus::Emit(isCheckWhitelist ? EventName::Server::CheckWhiteListBuyTree : EventName::Server::SetEventTime);
}

const std::optional<CheckRemainingTreesResponse>& CheckRemainingTreesService::Response() {
    return PerGame<CheckRemainingTreesService>()._response;
}

void CheckRemainingTreesService::SendRequest() {
    // One job at a time: a call made while the retries are still running changes nothing.
    if (Job& asking = PerGame<CheckRemainingTreesService>()._asking; !asking.IsRunning()) {
        asking = Scheduler::Start(nullptr, AskUntilReadable());
    }
}

bool CheckRemainingTreesService::IsAsking() {
    return PerGame<CheckRemainingTreesService>()._asking.IsRunning();
}

Routine CheckRemainingTreesService::AskUntilReadable() {
    const QString url = FormatUrl(BlockChainConfig::requestRemainingTree, Settings::Current().serverUrl);
    // Up to five requests: after the unreadable answers with retries at 0, 1, 2 and 3 it pauses 0,
    // 1, 2 and 4 seconds, and the fifth, with retries at 4, ends the loop before RetryPauses is
    // read past its end.
    for (std::size_t retries = 0;; ++retries) {
        const HttpResponse answer = co_await Http::Get(url);
        // Only unreadable answers are asked for again; a failed request gives up at once.
        if (!answer.IsSuccess()) {
            break;
        }
        if (OnResponse(answer.body)) {
            co_return;
        }
        if (retries == RetryPauses.size()) {
            break;
        }
        co_await Seconds(RetryPauses.at(retries));
    }
    ToastData{"The trees left could not be counted. Please try again later.", ToastLevel::Danger}.Show();
    // Both ways of giving up end here, while a readable count has already returned above.
    // Listeners that wait for a number learn from this event that none is coming.
    Bus::Emit(EventName::Client::TreesUncounted);
}

bool CheckRemainingTreesService::OnResponse(const QByteArray& message) {
    LogSaleAnswer(message);
    auto& response = PerGame<CheckRemainingTreesService>()._response;
    response = Json::Parse<CheckRemainingTreesResponse>(message);
    if (response) {
        Bus::Emit(EventName::Select::RemainingTree, response->remainingTree);
    }
    return response.has_value();
}

} // namespace kavo
