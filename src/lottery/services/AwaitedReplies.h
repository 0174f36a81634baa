#pragma once

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"
#include "engine/time/Task.h"
#include "net/link/Envelope.h"

namespace kavo {

/// Gives each of several overlapping requests its own reply: the server answers in order, and no reply says what it
/// answers. A request that is dropped, or outlives its link, gets a reply without data, which counts as an error.
template <class Request, class T>
class AwaitedReplies : QObject {
public:
    using Reply = MessageResponse<T>;

    AwaitedReplies() {
        Bus::Subscribe(EventName::Server::Connect, this, [this] {
            for (const Awaited& awaited : std::exchange(_awaited, {})) {
                awaited.promise.Resolve({});
            }
        });
    }

    Task<Reply> Await(Request request, bool hasLeft) {
        if (!hasLeft) {
            return Task<Reply>::Ready({});
        }
        _awaited.append(Awaited{std::move(request), {}});
        return _awaited.last().promise.GetTask();
    }

    /// An answer of `command` that came after its bound and was let fall answered the oldest request: it gets a reply
    /// without data, so that the next answer goes to the request that it answers.
    void GiveUpLateAnswersOf(const QString& command) {
        Bus::Subscribe(EventName::Client::AnswerLetFall, this, [this, command] {
            if (Bus::DataOr<QString>(EventName::Client::AnswerLetFall) == command) {
                Answer({});
            }
        });
    }

    /// What the next reply answers; null when the server would speak unasked.
    const Request* Oldest() const { return _awaited.isEmpty() ? nullptr : &_awaited.first().request; }

    void Answer(const Reply& reply) {
        if (!_awaited.isEmpty()) {
            _awaited.takeFirst().promise.Resolve(reply);
        }
    }

private:
    struct Awaited {
        Request request;
        Promise<Reply> promise;
    };

    QList<Awaited> _awaited;
};

/// The requests of a service that await their replies. They last for the run: each is answered, or ends with its link.
template <class Request, class T>
struct AwaitsReplies {
    AwaitedReplies<Request, T> awaited;
};

} // namespace kavo
