#pragma once

#include "core/startup/Singleton.h"

#ifndef Q_MOC_RUN
#include "net/routing/NetworkAPIConfig.h"
#include "net/services/ServerService.h"
#endif

namespace kavo {

/// The newer router: hands a frame to the service registered for its command, then emits the command's event without
/// data. It does so for a refusal too, so listeners test `IsError` on the service's reply.
class NetworkApiManager : public Singleton<NetworkApiManager> {
    KAVO_COMPONENT

    static void OnResponse(const ServerFrame& frame);
    /// For a frame of the client's own making.
    static void OnResponse(const QString& text);

    /// The registered service of that type, or null.
    template <class T>
    static T* GetAPI() {
        for (IServerAPI* service : std::as_const(Instance()->_config.services)) {
            if (T* found = dynamic_cast<T*>(service)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Whether the command has a service here whose last reply is an error.
    static bool IsErrorReply(const QString& id);

    int ExecutionOrder() const override { return -100; }

private:
    void OnCreated() override;
    void OnAllowLottery();

    NetworkAPIConfig _config;
    QHash<QString, IServerAPI*> _serviceByIdDic;
    /// Won lotteries are held back until the screens allow the notice, and then delivered in order.
    QList<ServerFrame> _heldLotteryWins;
    bool _isAllowLotteryWinner = false;
};

} // namespace kavo
