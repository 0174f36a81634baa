#pragma once

#include "net/services/ServerService.h"
#include "trees/record/Tree.h"

namespace kavo {

/// The ids of the last two lists of the player's trees.
struct TreeListsSeen {
    std::optional<QSet<int>> lastIds;
    QSet<int> previousIds;
};

/// Asks for the player's trees, keeps them, and keeps the selected tree a copy from the newest list.
class GetListTreeServerService : public ServerService<GetListTreeServerService, TreeList, TreeListsSeen> {
public:
    GetListTreeServerService() : ServerService(EventName::Server::GetListTree) {}

    static void SendRequest() { Send(); }

    /// The trees of the farm, in the server's order.
    static TreeList TreesStageOneResponse();
    static TreeList SoftStageOne() { return TreesStageOneResponse(); }
    /// Those that the list before the last one did not have.
    static TreeList NewTrees();
    /// A hero is listed once for each farm tree that it is planted on.
    static HeroIds PlantHeroIds();
    /// Null for an unknown id; valid until the next reply.
    static Tree* GetTree(int treeId);

private:
    void OnReply(Reply& reply) override;
    void ForgetPlayer() override;
};

} // namespace kavo
