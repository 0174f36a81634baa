#pragma once

#include "core/events/EventName.h"
#include "core/settings/Settings.h"
#include "engine/bus/Bus.h"
#include "engine/core/Game.h"
#include "net/link/Message.h"
#include "net/link/ReplyWaits.h"
#include "net/link/ServerFrame.h"
#include "ui/flow/UIRequest.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace kavo {

/// A service as the newer router sees it.
class IServerAPI {
public:
    virtual ~IServerAPI() = default;

    /// The id of the command that the service answers.
    virtual const QString& APIName() const = 0;
    virtual void OnResponse(const ServerFrame& frame) = 0;
    virtual bool IsErrorReply() const = 0;
    /// Whether a reply or a refusal is kept: none before the first and none once another player has logged in.
    virtual bool HoldsReply() const = 0;
    /// A service whose reply is about the device, the link or the game rather than the player keeps it when another
    /// player logs in; every other one drops it.
    virtual bool OutlivesPlayer() const { return false; }
};

/// Every server service of the run, each listed as it is made.
struct ServerServices {
    QList<IServerAPI*> all;
};

/// A service as the older router sees it.
template <class T>
class IDeserializeResponseMessage {
public:
    virtual ~IDeserializeResponseMessage() = default;

    virtual const MessageResponse<T>& DeserializeResponseMessage(const ServerFrame& frame) = 0;
};

/// The part of a scene that a service plays its replies through, set by the scene for the run.
template <class Handler>
struct ScreenHandlerOf {
    QPointer<const Handler> screenHandler;
};

/// What a service that knows nothing of the player beyond its reply keeps of one.
struct NoPlayerState {};

/// The base of one command's service: it sends the command and keeps the last reply, whose data is a `T`. The run owns
/// the one instance, and the router in whose table it stands feeds it.
///
/// A service adds no field of its own. What it knows of the player lives in `PerPlayer`, made afresh when another
/// player logs in, so that a field added there cannot outlive its player. What lasts for the run, such as what the
/// scene sets or an interface, is a base named in `Also`, where a reader sees that it is kept across players.
template <class Self, class T, class PerPlayer = NoPlayerState, class... Also>
class ServerService : public IServerAPI, public IDeserializeResponseMessage<T>, public Also... {
public:
    using Reply = MessageResponse<T>;

    Q_DISABLE_COPY_MOVE(ServerService)

    static Self& Instance() { return PerGame<Self>(); }
    /// The last reply, with the local edits made since.
    static Reply& Response() { return static_cast<ServerService&>(Instance())._response; }

    const QString& APIName() const final { return _command; }
    bool IsErrorReply() const final { return _response.IsError(); }
    bool HoldsReply() const final { return _holdsReply; }
    void OnResponse(const ServerFrame& frame) final { DeserializeResponseMessage(frame); }

    const Reply& DeserializeResponseMessage(const ServerFrame& frame) final {
        _response = frame.Read<T>();
        _holdsReply = true;
        // The answer that the player waited for ends the wait, whatever it says; a late one never comes this far.
        if (ReplyWaits::IsWaiting(_command)) {
            ReplyWaits::End(_command);
        }
        OnReply(_response);
        return _response;
    }

protected:
    explicit ServerService(QString command) : _command(std::move(command)) {
        static_assert(sizeof(Self) == sizeof(ServerService),
                      "a service keeps what it knows of the player in its PerPlayer state, and what outlives players "
                      "in a base named in Also");
        PerGame<ServerServices>().all.append(this);
        Bus::Subscribe(EventName::Client::PlayerChanged, nullptr, [this] {
            if (!OutlivesPlayer()) {
                _response = {};
                _holdsReply = false;
                Bus::SetData(_command, {});
            }
            ForgetPlayer();
            _player = MakePlayer(_command);
        });
    }

    PerPlayer& ThisPlayer() { return *_player; }
    const PerPlayer& ThisPlayer() const { return *_player; }

    /// Acts on a reply or a refusal, once it is kept and before its event goes out.
    virtual void OnReply(Reply& /*reply*/) {}

    /// Another player has logged in: the reply is dropped already, and `PerPlayer` is made afresh right after this.
    /// A service whose player's state reaches beyond itself, such as a subscription, ends that here.
    virtual void ForgetPlayer() {}

    /// Each answers whether the command left.
    static bool Send() { return Message::Instance().SetId(Instance().APIName()).Send(); }

    template <class Request>
    static bool Send(const Request& request) {
        return Message::Instance().SetId(Instance().APIName()).SetRequest(request).Send();
    }

    /// Sends behind the wait panel, which stays until the reply or a refusal comes, the link ends or the bound of a
    /// reply passes. Whatever comes after that bound is let fall before it reaches the service.
    template <class... Request>
    static bool SendAndWait(const Request&... request) {
        UIRequest::ShowDelayPanel.SendRequest();
        if (!Send(request...)) {
            return false;
        }
        ReplyWaits::Begin(Instance().APIName(), Settings::Current().waits.reply);
        return true;
    }

    static void EndWait() { ReplyWaits::End(Instance().APIName()); }

private:
    /// A state that keeps what was sent learns the command, whose late answers it lets fall.
    static std::unique_ptr<PerPlayer> MakePlayer(const QString& command) {
        if constexpr (std::is_constructible_v<PerPlayer, const QString&>) {
            return std::make_unique<PerPlayer>(command);
        } else {
            return std::make_unique<PerPlayer>();
        }
    }

    QString _command;
    Reply _response;
    bool _holdsReply = false;
    // Never null; made afresh, not edited back, so that no field of it is forgotten.
    std::unique_ptr<PerPlayer> _player = MakePlayer(_command);
    // Ends the layout on a full alignment, so that a field added to a service cannot hide in the padding after the
    // last member from the size check above.
    std::max_align_t _end{};
};

} // namespace kavo
