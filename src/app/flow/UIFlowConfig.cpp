#include "app/flow/UIFlowConfig.h"

#include "core/player/PerLogin.h"
#include "engine/time/Scheduler.h"

#include "engine/platform/Application.h"
#include "login/account/LoginServerService.h"
#include "net/link/ReplyWaits.h"
#include "net/routing/ErrorCase.h"
#include "net/routing/NetworkApiManager.h"
#include "net/services/GetLatestClientReleaseServerService.h"
#include "trees/services/GetListTreeServerService.h"
#include "trees/services/TreeNoticeServices.h"
#include "ui/flow/ActiveUIs.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

namespace {

template <class Service>
bool WasGranted() {
    return !Service::Response().IsError();
}

/// A game's result belongs over the game: a late or stray reply opens nothing over the title screen.
bool IsInGame() {
    return LoginServerService::IsLoggedIn() && !ActiveUIs::IsActive(UIId::LoginWindow);
}

bool IsOutOfVersion() {
    using Releases = GetLatestClientReleaseServerService;
    return WasGranted<Releases>() && Releases::GetLatestPlatformOnThisDeviceRelease() != Application::Version();
}

/// Only a purchase that the server reported, and whose list came back with trees in it, has trees to show.
bool HasNewTrees() {
    return IsInGame() && TreeHasChangedServerService::IsPurchase() && WasGranted<GetListTreeServerService>() &&
           !GetListTreeServerService::NewTrees().isEmpty();
}

/// A hand of cards is not covered by news from elsewhere in the game: it waits for the battle to be left, and so does
/// news that comes while the battle is asked for or its opponent searched, which would lie over its first hand.
bool IsBattleInView() {
    return ActiveUIs::IsActive(UIId::PvpBattleWindow) || ReplyWaits::IsBattleUnderWay();
}

bool IsHallInView() {
    return ActiveUIs::IsActive(UIId::MainHallWindow) && !IsBattleInView();
}

/// The news that came during a battle of this login, by the event that brought it, each kept once.
struct NewsForTheHall {
    struct Held {
        QString event;
        QList<UIRequestAsset*> list;
        std::function<bool()> condition;
    };

    QList<Held> held;
};

} // namespace

void UIFlowConfig::RegisterEvents() const {
    namespace Server = EventName::Server;
    SendOn(Server::Connect, requests->onConnect);
    SendOn(Server::Disconnect, requests->onDisconnect);
    SendOn(Server::Stopped, requests->onDisconnect);
    SendOn(Server::GetLatestClientRelease, requests->onOutOfVersion, IsOutOfVersion);
    SendOn(Server::LoginByMetamask, requests->onLoggedIn, WasGranted<LoginServerService>);
    SendOn(EventName::Client::LoadEssentialData, requests->onEssentialDataLoaded);
    SendOn(EventName::ScreenEvent::ShowToastPanel, requests->onShowToast);
    SendWhenGranted(Server::BreedingSuccess, requests->onBreedingSuccess);
    SendWhenGranted(Server::FusionSuccess, requests->onFusionSuccess);
    SendWhenGranted(Server::WinLottery, requests->onWinLottery);
    SendWhenGranted(Server::ConvertPvpKeyToReward, requests->onConvertKeyPvp);
    SendWhenGranted(Server::OpenMysteryChest, requests->onReceivedFormMysteryChest);
    SendInHall(Server::HaveNewTree, requests->onBuyTreeSuccess, HasNewTrees);
    SendWhenGranted(Server::FertilizingTree, requests->onCareTree);
    SendWhenGranted(Server::ActiveTree, requests->onActiveTree);

    Bus::Subscribe(Server::OpenMysteryChest, this, [] {
        if (IsInGame() && !NetworkApiManager::IsErrorReply(Server::OpenMysteryChest)) {
            GetRewardHistoryAllServerService::SendRequest();
        }
    });
    // A battle refused or never begun leaves the player where they were, with no screen changed.
    for (const QString& event : {EventName::UI::ActiveUIsChanged, Server::GetErrorEventName(Server::PlayPve),
                                 Server::GetErrorEventName(Server::PlayPvp), EventName::Client::WaitTimedOut}) {
        Bus::Subscribe(event, this, [this] {
            if (!PerLogin<NewsForTheHall>().held.isEmpty()) {
                // Once the hall has opened whole, and the battle's end has been heard through.
                Scheduler::After(this, 0, [] { ShowHeldNews(); });
            }
        });
    }
    // Every refusal raises the error event, with or without data; the login's own event needs data.
    Bus::Subscribe(Server::GetErrorEventName(Server::LoginByMetamask), this, [this] { ShowLoginError(); });
}

void UIFlowConfig::SendOn(const QString& event, const QList<UIRequestAsset*>& list,
                          std::function<bool()> condition) const {
    Bus::Subscribe(event, this, [list, condition = std::move(condition)] {
        if (!condition || condition()) {
            UIRequestExtension::SendRequest(list);
        }
    });
}

void UIFlowConfig::SendWhenGranted(const QString& command, const QList<UIRequestAsset*>& list) const {
    SendInHall(command, list, [command] { return IsInGame() && !NetworkApiManager::IsErrorReply(command); });
}

void UIFlowConfig::SendInHall(const QString& event, const QList<UIRequestAsset*>& list,
                              std::function<bool()> condition) const {
    Bus::Subscribe(event, this, [event, list, condition = std::move(condition)] {
        if (!condition()) {
            return;
        }
        if (!IsBattleInView()) {
            UIRequestExtension::SendRequest(list);
            return;
        }
        QList<NewsForTheHall::Held>& held = PerLogin<NewsForTheHall>().held;
        if (std::ranges::none_of(held, [&](const NewsForTheHall::Held& news) { return news.event == event; })) {
            held.append({event, list, condition});
        }
    });
}

void UIFlowConfig::ShowHeldNews() {
    if (!IsHallInView()) {
        return;
    }
    // Told only if it still holds: a later refusal of the same command, or a lost login, has taken it back.
    for (const NewsForTheHall::Held& news : std::exchange(PerLogin<NewsForTheHall>().held, {})) {
        if (news.condition()) {
            UIRequestExtension::SendRequest(news.list);
        }
    }
}

void UIFlowConfig::ShowLoginError() const {
    const QString error = LoginServerService::Response().error;
    const bool isSameAddress = error.contains(ErrorCaseSignal::SomeOneLoginSameAddress);
    const bool isLeftToTheForm =
        error.contains("Invalid Advanced Password") || (!isSameAddress && error.contains("Invalid"));
    if (WasGranted<LoginServerService>() || isLeftToTheForm) {
        return;
    }
    InfoPopupData2 info = (isSameAddress ? infoDataPreset->loginSameAddress : infoDataPreset->empty)->Data();
    info.content = error;
    infoDataPreset->openInfoPopup->SendWith(info);
}

void UIFlowController::OnCreated() {
    for (QQmlComponent* frame : std::as_const(flowConfig->frameTemplates)) {
        // Beside this object rather than on it, so that the frames' layers interleave with the backdrop and the models.
        Scene::Instantiate(frame, Object()->parentItem());
    }
    flowConfig->RegisterEvents();
}

KAVO_REGISTER(UIFlowRequests, InfoDataPreset, UIFlowConfig, UIFlowController)

} // namespace kavo

#include "moc_UIFlowConfig.cpp"
