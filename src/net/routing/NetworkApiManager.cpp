/*
 * Finds a frame's service by id, lets it take in the reply and only then emits the event, so that
 * listeners can read the reply from the service. Lottery wins that come too early are kept as
 * whole frames and go through OnResponse again once AllowLottery permits them.
 */
#include "net/routing/NetworkApiManager.h"

#include "core/utils/KLogger.h"

namespace kavo {

void NetworkApiManager::OnCreated() {
    for (IServerAPI* service : std::as_const(_config.services)) {
        // The exchange files the new service and hands back the one that was there: null for a new
        // name, the replaced service for a duplicate.
        if (std::exchange(_serviceByIdDic[service->APIName()], service)) {
            ReportFault(this, "API " + service->APIName() + " already exist");
        }
    }
    Listen(EventName::Client::Lottery::AllowLottery, &NetworkApiManager::OnAllowLottery);
    Listen(EventName::Client::PlayerChanged, [this] { _heldLotteryWins.clear(); });
}

void NetworkApiManager::OnResponse(const QString& text) {
    if (const std::optional<ServerFrame> frame = ServerFrame::Parse(text.toUtf8())) {
        OnResponse(*frame);
    }
}

void NetworkApiManager::OnResponse(const ServerFrame& frame) {
    // Only the id: a frame can hold a token.
    KLogger::LogLog("Received: <color=yellow>" + frame.id + "</color>");
    NetworkApiManager& self = *Instance();
    IServerAPI* service = self._serviceByIdDic.value(frame.id);
    if (!service) {
        KLogger::LogLog("Not implement <color=pink>" + frame.id + "</color> in new Server API");
        return;
    }
    if (frame.id == EventName::Server::WinLottery && !self._isAllowLotteryWinner) {
        self._heldLotteryWins.append(frame);
        return;
    }
    service->OnResponse(frame);
    Bus::Emit(frame.id);
}

bool NetworkApiManager::IsErrorReply(const QString& id) {
    const IServerAPI* service = Instance()->_serviceByIdDic.value(id);
    return service && service->IsErrorReply();
}

void NetworkApiManager::OnAllowLottery() {
    _isAllowLotteryWinner = Bus::DataOr(EventName::Client::Lottery::AllowLottery, _isAllowLotteryWinner);
    if (!_isAllowLotteryWinner || _heldLotteryWins.isEmpty()) {
        return;
    }
    // Each in turn, so that every listener reads its own from the service; then those who look back hear of it.
    for (const ServerFrame& win : std::exchange(_heldLotteryWins, {})) {
        // The held list was emptied before the loop, so a win that is held back again during it
        // joins a fresh list and not the one being walked.
        OnResponse(win);
    }
    Bus::Emit(EventName::Client::Lottery::ShowWinner);
}

KAVO_REGISTER(NetworkApiManager)

} // namespace kavo

#include "moc_NetworkApiManager.cpp"
