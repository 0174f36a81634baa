/*
 * Pairs each planting command with its request type; Apply receives that same type, so the local
 * edit works from what was asked.
 */
#pragma once

#include "trees/record/Tree.h"
#include "trees/services/TreeCommandService.h"

namespace kavo {

struct ActiveTreeRequest {
    int treeId = 0;
    HeroIds heroIds;
    KAVO_JSON(treeId, heroIds)
};

/// Plants heroes on a tree.
class ActiveTreeServerService : public TreeCommandService<ActiveTreeServerService, ActiveTreeRequest> {
public:
    ActiveTreeServerService() : TreeCommandService(EventName::Server::ActiveTree) {}

    // Hides the inherited SendRequest to add the ActivateTree event. Calls made through the base
    // would skip it; InactiveTreeServerService uses the inherited one unchanged.
    static void SendRequest(const ActiveTreeRequest& request);

private:
    void Apply(const ActiveTreeRequest& granted) override;
    void Reload() override;
};

struct InactiveTreeRequest {
    int treeId = 0;
    KAVO_JSON(treeId)
};

/// Takes the heroes off a tree.
class InactiveTreeServerService : public TreeCommandService<InactiveTreeServerService, InactiveTreeRequest> {
public:
    InactiveTreeServerService() : TreeCommandService(EventName::Server::InactiveTree) {}

private:
    void Apply(const InactiveTreeRequest& granted) override;
    void Reload() override;
};

} // namespace kavo
