/*
 * Sets the target's visibility from the battle mode on the bus at each enabling, and again when a
 * mode or a result arrives meanwhile; with no mode known, the target is hidden.
 */
#include "battle/rewardtable/ActiveInPvpSetter.h"

#include "battle/BattleMode.h"
#include "core/events/EventName.h"

namespace kavo {

void ActiveInPvpSetter::OnEnabled() {
    ListenWhileEnabled(EventName::Client::Battle::BattleMode, &ActiveInPvpSetter::UpdateView);
    ListenWhileEnabled(EventName::Server::EndGame, &ActiveInPvpSetter::UpdateView);
    UpdateView();
}

void ActiveInPvpSetter::UpdateView() {
    SetActive(target,
              Bus::DataOr<BattleMode>(EventName::Client::Battle::BattleMode, BattleMode::None) == BattleMode::PvP);
}

KAVO_REGISTER(ActiveInPvpSetter)

} // namespace kavo

#include "moc_ActiveInPvpSetter.cpp"
