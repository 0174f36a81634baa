#include "login/account/LoginReply.h"

#include "core/player/PerLogin.h"
#include "net/routing/CommandNextServerResponseQueue.h"
#include "net/services/NetworkService.h"
#include "ui/flow/UIRequest.h"

#include <QRegularExpression>

namespace kavo {
namespace {

/// The player record cannot tell: its address is also set before a login, and its id only after the routers are done.
struct LastPlayer {
    QString id;
};

/// Whether a bus slot is about the device, the link or the scene rather than about a player. Every other slot is
/// emptied when another player logs in, so that a slot added later belongs to the player unless it is named here.
bool OutlivesPlayer(const QString& name) {
    using namespace EventName;
    static const QSet<QString> names = {
        CameraEvent::MAIN_CAMERA,
        "ConfigCamera",
        Model::HeroModelPool,
        Model::HidingAllModels,
        WidgetEvent::CHANGE_THEME,
        Client::Login::TermAgreed,
        Client::Lottery::AllowLottery,
        Select::NftTreeFeatureStatus,
        Server::Info,
        Server::ConnectStatus,
        Server::Disconnect,
        Server::LoadGameConfig,
        Server::GetLatestClientRelease,
    };
    // The device's sound settings, the login form's own choice and the hall's decorations.
    static const QRegularExpression deviceRecord(R"(^Select.*\.(SoundSettingData|AccountRoleViewMode|DecoObjectId)$)");
    return names.contains(name) || deviceRecord.match(name).hasMatch();
}

void ForgetEarlierPlayer() {
    Bus::ClearData([](const QString& name) { return !OutlivesPlayer(name); });
    CommandNextServerResponseQueue::Clear();
    Bus::Emit(EventName::Client::PlayerChanged);
    for (const MoneyType onChain : {MoneyType::Kavo, MoneyType::Solix, MoneyType::BUsd}) {
        NetworkService::PlayerInfo().inventory.SetMoney(onChain, 0);
    }
}

} // namespace

void ApplyLoginReply(const MessageResponse<LoginResponse>& reply, LoginMode& mode) {
    if (!reply.IsError()) {
        const LoginResponse& login = reply.data;
        PlayerClientInfo& player = NetworkService::PlayerInfo();
        player.address = login.id;
        const QString earlier = std::exchange(PerGame<LastPlayer>().id, login.id);
        if (!earlier.isEmpty() && earlier != login.id) {
            ForgetEarlierPlayer();
        }
        PerGame<LoginScope>().Drop();
        mode = EnumFromName<LoginMode>(login.role, Qt::CaseInsensitive).value_or(mode);
        player.inventory.SetMoney(MoneyType::PvpTicket, login.numberPVPTicket);
        player.inventory.SetMoney(MoneyType::VeKo, login.vekToken);
    }
    UIRequest::HideDelayPanel.SendRequest();
}

} // namespace kavo
