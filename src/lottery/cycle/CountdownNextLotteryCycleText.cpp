/*
 * Redraws the countdown at the clock's ticks, once the game configuration has given the length of
 * a cycle. Enabling reads the configuration or waits for its load event, then registers with the
 * clock, and disabling takes that registration back. Ticks that come before the configuration
 * change nothing.
 */
#include "lottery/cycle/CountdownNextLotteryCycleText.h"

#include "core/clock/TimeManager.h"
#include "engine/text/Format.h"
#include "lottery/services/LotteryRules.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void CountdownNextLotteryCycleText::OnEnabled() {
    if (!_hasContent) {
        ReadConfiguration();
        if (!_hasContent) {
            _configuration = ListenWhileEnabled(EventName::Server::LoadGameConfig,
                                                &CountdownNextLotteryCycleText::ReadConfiguration);
        }
    }
    TimeManager::Instance()->AddEvent(this, &CountdownNextLotteryCycleText::UpdateTime);
}

void CountdownNextLotteryCycleText::OnDisabled() {
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->RemoveEvent(this, &CountdownNextLotteryCycleText::UpdateTime);
    }
}

void CountdownNextLotteryCycleText::ReadConfiguration() {
    if (!LoadGameConfigServerService::Response().IsError()) {
        cycleSeconds = GameConfig().lottery.GetRewardScheduleSeconds();
        _hasContent = true;
        // Once read, the configuration is not awaited again, and later enablings skip this method.
        _configuration.Cancel();
    }
}

void CountdownNextLotteryCycleText::UpdateTime(int second) {
    if (cycleSeconds <= 0 || !_hasContent) {
        return;
    }
    const Config::Lottery& lottery = GameConfig().lottery;
    const int left = LotteryRules::SecondsToNextDraw(second, cycleSeconds);
    text->SetText(FormatTimeSpan(std::chrono::seconds(left), countdownFormat));
    text->SetColor(lottery.IsOpenBuy() ? colorOnOpenTime : colorOnCloseTime);
    if (left == 1) {
        Bus::Emit(EventName::PlayerEvent::EndCountdownLottery);
    }
    // The seconds left are compared in milliseconds, widened first so that the product cannot
    // overflow an int. With a close time of 300000 the event goes out at the tick that leaves 300
    // seconds.
    if (qint64{left} * 1000 == lottery.reward_interval_close_time) {
        Bus::Emit(EventName::PlayerEvent::EndOpenBuyLottery);
    }
}

KAVO_REGISTER(CountdownNextLotteryCycleText)

} // namespace kavo

#include "moc_CountdownNextLotteryCycleText.cpp"
