#pragma once

#include "net/services/ServerService.h"

namespace kavo {

struct TreeHasChanged {
    int id = 0;
    QString info;
    KAVO_JSON(Key("treeId", id), Key("event", info))
};

/// Waits for the list that brings the trees that the player bought.
struct AwaitedTreeList {
    Subscription list;
};

/// Reloads the trees when the server says that they have changed, and announces bought ones once they are listed.
class TreeHasChangedServerService : public ServerService<TreeHasChangedServerService, TreeHasChanged, AwaitedTreeList> {
public:
    TreeHasChangedServerService() : ServerService(EventName::Server::TreeHasChanged) {}

    /// Whether the last notice was that of a purchase.
    static bool IsPurchase();

private:
    void OnReply(Reply& reply) override;
    void ForgetPlayer() override;
};

/// Tells the player why a purchase of trees fell through.
class BuyTreeCancelServerService : public ServerService<BuyTreeCancelServerService, QString> {
public:
    BuyTreeCancelServerService() : ServerService(EventName::Server::BuyTreeCancel) {}

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
