/*
 * Turns the server's notices about trees into actions: a good change notice leads to a fresh tree
 * list, and a cancelled purchase to a toast with its error.
 */
#include "trees/services/TreeNoticeServices.h"

#include "trees/services/GetListTreeServerService.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

bool TreeHasChangedServerService::IsPurchase() {
    return !Response().IsError() && Response().data.info == EventName::Server::OpenTreeSuccess;
}

void TreeHasChangedServerService::OnReply(Reply& reply) {
    if (reply.IsError()) {
        return;
    }
    if (!IsPurchase()) {
        OridaneToastDataSet::Current().treeHasChanged->Show();
    } else if (!ThisPlayer().list.IsLive()) {
        // Subscribed before the request below, so its reply cannot be missed. A second purchase
        // notice while this one waits adds no subscription, so HaveNewTree goes out once.
        ThisPlayer().list = Bus::SubscribeOnce(EventName::Server::GetListTree, nullptr,
                                               [] { Bus::Emit(EventName::Server::HaveNewTree); });
    }
    GetListTreeServerService::SendRequest();
}

void TreeHasChangedServerService::ForgetPlayer() {
    ThisPlayer().list.Cancel();
}

void BuyTreeCancelServerService::OnReply(Reply& reply) {
    ToastData{reply.error, ToastLevel::Danger}.Show();
}

} // namespace kavo
