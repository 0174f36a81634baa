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

/// Whether a bus slot holds one of the player's own things, as opposed to a setting of the device or of a screen.
bool IsPlayersSlot(const QString& name) {
    using namespace EventName;
    static const QStringList names = {
        PlayerEvent::SelectHero,
        PlayerEvent::BattleHeroes,
        PlayerEvent::BreedingHeroes,
        PlayerEvent::LastBreedingHeroes,
        PlayerEvent::FusionHeroes,
        PlayerEvent::LastFusionHero,
        PlayerEvent::RestoreLevelsHero,
        PlayerEvent::LoseTurnBattle,
        PlayerEvent::SelectTicket,
        PlayerEvent::SelectedTickets,
        PlayerEvent::ViewRewardDateDetail,
        Client::Battle::BattleData,
        Client::Battle::PvpRoom,
        Select::BattleCard,
        Select::Tree,
        Select::PlantHero,
        Select::CurrentCareTreeId,
        Select::ApprovedBUSD,
        Select::ApprovedSOLIX,
        Server::SelectedPlantHero,
    };
    static const QRegularExpression pickedRecord(
        R"(^Select.*\.(AvatarData|ItemInventory|FragmentItemInfo|BoxItemInfo|MaterialInfo|NationSelection)$)");
    return names.contains(name) || pickedRecord.match(name).hasMatch();
}

void ForgetEarlierPlayer() {
    Bus::ClearData(IsPlayersSlot);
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
