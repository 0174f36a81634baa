/*
 * Emits the reply's data first, then runs the commands that waited for the reply, and announces an
 * error last. Those later steps are taken for ids without a route too, which is how errors of the
 * newer router's commands are announced here.
 */
#include "net/routing/OlderRouter.h"

#include "core/events/EventName.h"
#include "core/utils/KLogger.h"
#include "engine/bus/Bus.h"
#include "engine/core/Faults.h"
#include "net/routing/CommandNextServerResponseQueue.h"
#include "net/routing/ErrorCase.h"
#include "net/routing/OlderRoutes.h"
#include "net/routing/ServerNotices.h"

namespace kavo::OlderRouter {
namespace {

/// Every kind of login is announced as the wallet login, so that its listeners need one name.
QString AnnouncedName(const QString& id) {
    const bool isLogin = id == EventName::Server::LoginByPassword || id == EventName::Server::LoginTesting;
    return isLogin ? EventName::Server::LoginByMetamask : id;
}

void AnnounceError(const QString& name, const QString& error) {
    const ErrorCase errorCase = ErrorCaseSignal::GetErrorCase(error);
    // Maintenance goes out as Info alone: a refusal with "Server maintenance" emits neither the
    // command's error event nor a case event.
    if (errorCase == ErrorCase::Maintaining) {
        Bus::Emit(EventName::Server::Info, ServerMaintainingResponse{error});
        return;
    }
    const QString event = EventName::Server::GetErrorEventName(name);
    KLogger::LogLog("Error: " + event);
    Bus::Emit(event, error);
    Bus::Emit(EventName::Server::GetErrorCaseEventName(errorCase));
}

} // namespace

void Route(const ServerFrame& frame) {
    const QString name = AnnouncedName(frame.id);
    // The route is looked up by the frame's own id, but the event and the waiting commands use the
    // announced name. A command that waits for a login must therefore be queued under
    // LoginByMetamask, whichever login was sent.
    if (const PayloadReader read = OlderRoutes().value(frame.id)) {
        Guarded(nullptr, [&] {
            if (std::any payload = read(frame); payload.has_value()) {
                Bus::Emit(name, std::move(payload));
            }
        });
    }
    CommandNextServerResponseQueue::ExecuteCommands(name);
    // Tests for presence, not for text, so an error that is present but empty is announced too,
    // with the case Unknown.
    if (frame.error) {
        AnnounceError(name, *frame.error);
    } else if (name == EventName::Server::Disconnect) {
        const QString reason = frame.Read<DisconnectResponse>().data.info;
        Bus::Emit(EventName::Server::GetErrorCaseEventName(ErrorCaseSignal::GetErrorCase(reason)));
    }
}

} // namespace kavo::OlderRouter
