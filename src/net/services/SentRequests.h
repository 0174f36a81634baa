#pragma once

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"

namespace kavo {

/// What a service has sent and not yet had answered, so that a reply edits by its own request and not by what is
/// selected when it arrives. The server answers in order, never over a later link and never to a later player, so
/// each of those forgets what is sent.
template <class T>
class SentRequests : QObject {
public:
    /// `command` is the id of what is sent. Its answer that comes after its bound is let fall unheard, and the oldest
    /// request is what it answered.
    explicit SentRequests(const QString& command) {
        for (const QString& event : {EventName::Server::Connect, EventName::Client::PlayerChanged}) {
            Bus::Subscribe(event, this, [this] { _unanswered.clear(); });
        }
        Bus::Subscribe(EventName::Client::AnswerLetFall, this, [this, command] {
            if (Bus::DataOr<QString>(EventName::Client::AnswerLetFall) == command && !_unanswered.isEmpty()) {
                _unanswered.removeFirst();
            }
        });
    }

    /// Call it only when the command did leave.
    void Add(T request) { _unanswered.append(std::move(request)); }
    /// Call it for every reply, refusals included. None when the server speaks unasked.
    std::optional<T> Take() { return IsEmpty() ? std::nullopt : std::optional<T>(_unanswered.takeFirst()); }
    bool IsEmpty() const { return _unanswered.isEmpty(); }

private:
    QList<T> _unanswered;
};

/// The per-player state of a service that keeps nothing but what it has sent.
template <class T>
struct Unanswered {
    explicit Unanswered(const QString& command) : sent(command) {}

    SentRequests<T> sent;
};

} // namespace kavo
