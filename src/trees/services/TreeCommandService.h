#pragma once

#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

/// The base of a command on one tree: a good reply is applied with its own request, and every reply reloads.
template <class Self, class Request, class T = QString>
class TreeCommandService : public ServerService<Self, T, Unanswered<Request>> {
    using Base = ServerService<Self, T, Unanswered<Request>>;

public:
    static void SendRequest(const Request& request) {
        if (Base::SendAndWait(request)) {
            static_cast<TreeCommandService&>(Base::Instance()).ThisPlayer().sent.Add(request);
        }
        Bus::Emit(EventName::Select::CurrentCareTreeId, request.treeId);
    }

protected:
    using Base::Base;

    virtual void Apply(const Request& granted) = 0;
    virtual void Reload() = 0;

private:
    void OnReply(typename Base::Reply& reply) final {
        if (const std::optional<Request> request = this->ThisPlayer().sent.Take(); request && !reply.IsError()) {
            Apply(*request);
        }
        Reload();
    }
};

} // namespace kavo
