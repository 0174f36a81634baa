/*
 * Keeps energy bars in step with the player's shared EnergyInfo and runs the countdown to the next
 * regeneration. EnergyController redraws on energy events and gets the second of the day from
 * TimeManager while enabled. The two updaters redraw after particular server replies, and the one
 * for skipped battles first lowers the shared energy itself.
 */
#include "energy/bars/EnergyController.h"

#include "battle/skipall/SkipAllGameServerService.h"
#include "core/clock/TimeManager.h"
#include "engine/core/Saturate.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/routing/NetworkApiManager.h"
#include "net/services/NetworkService.h"

namespace kavo {

void EnergyBarUser::UpdateEnergyBar() {
    if (const EnergyInfo& energy = *NetworkService::PlayerInfo().energyInfo; energy.Capacity() > 0) {
        energyBar->UpdateView(energy.Current(), energy.Capacity());
    }
}

void EnergyController::OnCreated() {
    textCountdown->SetText({});
    Listen(EventName::Server::LoadGameConfig, &EnergyController::SetRegenInterval);
    Listen(EventName::Client::Energy::UpdateEnergy, [this] { UpdateEnergyBar(); });
}

void EnergyController::OnEnabled() {
    // The configuration may have arrived before this object existed, so waiting for its event is
    // not enough.
    SetRegenInterval();
    UpdateEnergyBar();
    TimeManager::Instance()->AddEvent(this, &EnergyController::UpdateEnergy);
}

void EnergyController::OnDisabled() {
    TimeManager::Instance()->RemoveEvent(this, &EnergyController::UpdateEnergy);
}

void EnergyController::SetRegenInterval() {
    // A failed reply keeps the previous interval; the initial 0 keeps the countdown from being
    // written.
    if (!LoadGameConfigServerService::Response().IsError()) {
        _regenEnergyInterval = GameConfig().energyRecoverIntervalSec;
    }
}

void EnergyController::UpdateEnergy(int secondOfDay) {
    // The check for a positive interval also prevents a remainder by zero below.
    if (_regenEnergyInterval > 0 && !NetworkService::IsNotLogged()) {
        // Intervals are counted from the start of the day. With 14400 seconds, second 15000 is 600
        // into the second interval and leaves 13800; exactly on a boundary the full interval is
        // shown.
        textCountdown->SetText(
            TimeManager::FormattedSeconds(_regenEnergyInterval - secondOfDay % _regenEnergyInterval));
    }
}

void EnergySkipAllUpdater::OnCreated() {
    Listen(EventName::Server::SkipAllGame, [this] {
        if (SkipAllGameServerService::Response().IsError()) {
            return;
        }
        EnergyInfo& energy = *NetworkService::PlayerInfo().energyInfo;
        // Widened before multiplying, so that the product is not computed in int.
        const qint64 spent = qint64{EnergyInfo::EnergyNeedForBattle()} * SkipAllGameServerService::Data().size();
        // Spending 8 out of 5 leaves 0 rather than -3.
        energy.SetCurrent(Saturate<int>(std::max<qint64>(energy.Current() - spent, 0)));
        UpdateEnergyBar();
    });
}

void EnergyOpenMysteryChestUpdater::OnCreated() {
    Listen(EventName::Server::OpenMysteryChest, [this] {
        if (!NetworkApiManager::IsErrorReply(EventName::Server::OpenMysteryChest)) {
            UpdateEnergyBar();
        }
    });
}

KAVO_REGISTER(EnergyBarUser, EnergyController, EnergySkipAllUpdater, EnergyOpenMysteryChestUpdater)

} // namespace kavo

#include "moc_EnergyController.cpp"
