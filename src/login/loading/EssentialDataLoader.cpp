#include "login/loading/EssentialDataLoader.h"

#include "core/startup/GameManager.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "login/account/LoginServerService.h"
#include "login/loading/LoadingPanelReporter.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/link/ReplyWaits.h"
#include "net/routing/CommandNextServerResponseQueue.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

namespace {

/// Runs after the next frame of a command, even one that raises no event, unless its owner is gone by then.
class AfterReply : public ICommand {
public:
    AfterReply(const QObject* owner, std::function<void()> work) : _owner(owner), _work(std::move(work)) {}

    void Execute() override {
        if (_owner.IsAlive()) {
            _work();
        }
    }

private:
    CallbackOwner _owner;
    std::function<void()> _work;
};

void PublishTeams() {
    Bus::Emit(EventName::PlayerEvent::BattleHeroes,
              HeroResponseUtils::GetStandardBattleHeroId(Roster().HeroResponses()));
    Bus::Emit(EventName::PlayerEvent::BreedingHeroes, GameManager::Instance()->breedingConfig->NonHeroIds());
}

} // namespace

void EssentialDataLoader::OnCreated() {
    namespace Server = EventName::Server;
    Listen(Server::LoginByMetamask, &EssentialDataLoader::Load);
    for (const QString& linkEnded : {Server::Disconnect, Server::Stopped, Server::Connect}) {
        Listen(linkEnded, &EssentialDataLoader::Cancel);
    }
    LoadingPanelReporter* reporter = LoadingPanelReporter::Instance();
    On(reporter, &LoadingPanelReporter::OnLoaded, [] { Bus::Emit(EventName::Client::LoadEssentialData); });
    // Once the player is asked, what was loading is given up: an answer that comes now must not open the hall behind
    // the question, nor change what the player holds. Trying again asks for the same once more, so an answer that
    // comes then serves the new attempt; signing in again leaves it given up, as the next login may be another's.
    On(reporter, &LoadingPanelReporter::OnStalled, [this] {
        _unloaded = LoadingPanelReporter::Instance()->Unloaded();
        for (const QString& command : std::as_const(_unloaded)) {
            ReplyWaits::GiveUp(command);
        }
        _attempt.reset();
    });
    On(reporter, &LoadingPanelReporter::OnRetry, [this] {
        for (const QString& command : std::exchange(_unloaded, {})) {
            ReplyWaits::Resume(command);
        }
    });
    On(reporter, &LoadingPanelReporter::OnRetry, &EssentialDataLoader::Load);
    On(reporter, &LoadingPanelReporter::OnGiveUp, [this] {
        Cancel();
        UIRequestExtension::SendRequest(failureRequests);
    });
}

void EssentialDataLoader::Load() {
    namespace Server = EventName::Server;
    if (LoginServerService::Response().IsError()) {
        return;
    }
    Cancel();
    _attempt = std::make_unique<QObject>();
    AwaitGranted<LoadGameConfigServerService>();
    Await(Server::GetListHero, PublishTeams);
    AwaitGranted<GetRewardHistoryAllServerService>();
    Await(Server::GetListTree);

    LoadGameConfigServerService::SendRequest();
    GetHeroListServerService::SendRequest(GameMode::PVP);
    GetRewardHistoryAllServerService::SendRequest();
    Message::Instance().SetId(Server::GetListTree).Send();
}

void EssentialDataLoader::Await(const QString& command, const std::function<void()>& onReply) {
    LoadingPanelReporter::Instance()->AddTask(command);
    const auto finish = [this, command, onReply] {
        if (onReply) {
            onReply();
        }
        if (_attempt) {
            LoadingPanelReporter::Instance()->RemoveTask(command);
        }
    };
    CommandNextServerResponseQueue::AddCommand(command, std::make_shared<AfterReply>(_attempt.get(), finish));
}

template <class Service>
void EssentialDataLoader::AwaitGranted() {
    Await(Service::Instance().APIName(), [this] {
        if (Service::Response().IsError()) {
            Fail(Service::Response().error);
        }
    });
}

void EssentialDataLoader::Fail(const QString& error) {
    Cancel();
    InfoPopupData2 info = failureInfo->Data();
    info.content = error.isEmpty() ? ServerFrame::Unreadable : error;
    UIRequestExtension::SendRequest(failureRequests);
    openInfoPopup->SendWith(info);
}

void EssentialDataLoader::Cancel() {
    _attempt.reset();
    LoadingPanelReporter::Instance()->ResetTasks();
}

KAVO_REGISTER(EssentialDataLoader)

} // namespace kavo

#include "moc_EssentialDataLoader.cpp"
