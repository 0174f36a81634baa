/*
 * Plants and removes heroes in two steps: Apply writes the granted request into the local tree,
 * and Reload fetches the lists that the change touches.
 */
#include "trees/services/TreeActivationServices.h"

#include "heroes/roster/GetHeroListServerService.h"
#include "inventory/services/LoadInventoryServerService.h"
#include "trees/services/GetListTreeServerService.h"

namespace kavo {
namespace {

/// A good reply has asked for the trees already, through its local edit.
void ReloadAfterPlanting(bool wasRefused) {
    if (wasRefused) {
        GetListTreeServerService::SendRequest();
    }
    LoadInventoryServerService::SendRequest();
    GetHeroListServerService::SendRequest(GameMode::PVE);
}

} // namespace

void ActiveTreeServerService::SendRequest(const ActiveTreeRequest& request) {
    TreeCommandService::SendRequest(request);
    // Announces the heroes right after the request is handed over, not in Apply, so listeners must
    // not take the event for the server's consent.
    Bus::Emit(EventName::Select::ActivateTree, request.heroIds);
}

void ActiveTreeServerService::Apply(const ActiveTreeRequest& granted) {
    // The id is looked up again at the grant, because a pointer kept since the request could have
    // outlived its list.
    if (Tree* tree = GetListTreeServerService::GetTree(granted.treeId)) {
        tree->Activate(granted.heroIds);
    }
}

void ActiveTreeServerService::Reload() {
    ReloadAfterPlanting(IsErrorReply());
}

void InactiveTreeServerService::Apply(const InactiveTreeRequest& granted) {
    if (Tree* tree = GetListTreeServerService::GetTree(granted.treeId)) {
        tree->DeactivateTree();
    }
}

void InactiveTreeServerService::Reload() {
    ReloadAfterPlanting(IsErrorReply());
}

} // namespace kavo
