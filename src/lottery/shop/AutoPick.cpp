/*
 * Lets a slider choose how many free heroes become tickets, and shows what that choice means. The
 * popup handler filters the roster by the server's answer, sets the slider's range from what is
 * left and raises valueChanged; the core view turns that into a count for its members, which write
 * texts or judge the balance. The slider counts from 0, so its value is the index of the last hero
 * taken, and -1 means that none is free.
 */
#include "lottery/shop/AutoPick.h"

#include "login/account/LoginServerService.h"
#include "lottery/services/TicketServices.h"
#include "lottery/shop/SelectTicketHandler.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void SliderCoreView::Validate() {
    _slider = slider ? slider : Own<Slider>();
    if (!_slider) {
        ReportFault(this, "there is no slider for this view");
    }
}

void SliderCoreView::OnCreated() {
    On(_slider, &Slider::valueChanged, [this](qreal value) {
        if (value < 0) {
            UpdateDefault();
        } else {
            UpdateView(minValue + static_cast<float>(value));
        }
    });
}

// The argument only signals a redraw; the figure comes from the slider's range. With minValue 1
// and five free heroes the range ends at 4, and 5 is shown.
void SliderMaxCountText::UpdateView(const float& /*value*/) {
    const auto top = static_cast<float>(Core().Bar().MaxValue());
    Show(top < Core().minValue ? Core().minValue : top + Core().minValue);
}

// With minValue 1, a lone free hero gives a maximum of 0, which is below minValue, so this reads
// 0; with five heroes it reads 1.
void SliderStartCountText::UpdateView(const float& /*value*/) {
    const Slider& bar = Core().Bar();
    Show(static_cast<float>(bar.MaxValue()) < Core().minValue ? 0
                                                              : Core().minValue + static_cast<float>(bar.MinValue()));
}

void TicketPriceBySliderText::UpdateView(const float& value) {
    if (value <= 0 || LoadGameConfigServerService::Response().IsError()) {
        UpdateDefault();
    } else {
        Show(static_cast<float>(GameConfig().lottery.price) * value);
    }
}

void BuyTicketInsufficientBalance::OnCreated() {
    MemberOf::OnCreated();
    // Also while its object is hidden, since the verdict is what shows it again.
    Listen(EventName::Inventory::Change, [this] {
        if (_value) {
            UpdateView(*_value);
        }
    });
}

void BuyTicketInsufficientBalance::UpdateDefault() {
    _value.reset();
    Reflect(false);
}

void BuyTicketInsufficientBalance::UpdateView(const float& value) {
    // Kept so that a change of balance can be judged again without the slider moving.
    _value = value;
    if (LoginServerService::IsNotLoggedIn() || LoadGameConfigServerService::Response().IsError()) {
        UpdateDefault();
        return;
    }
    const bool enough = LotteryTickets::CanAfford(static_cast<int>(value));
    Reflect(enough == isActiveOnEnoughCost);
}

void BuyTicketInsufficientBalance::Reflect(bool on) {
    if (button) {
        button->SetAllowedBy(this, on);
    } else {
        SetActive(Object(), on);
    }
}

void AutoBuyLotteryTicketPopupHandler::SendRequestCheckExistLotteryLuckyNumberToday() {
    CheckExistLotteryLuckyNumberTodayServerService::SendRequest({LotteryTickets::RosterIds()});
}

void AutoBuyLotteryTicketPopupHandler::OnCreated() {
    On(button, &Button::clicked, &AutoBuyLotteryTicketPopupHandler::Pick);
    Listen(EventName::Server::GetListHero, &AutoBuyLotteryTicketPopupHandler::Reload);
    Listen(EventName::Server::CheckExistCurrentLotteryLuckyNumber, &AutoBuyLotteryTicketPopupHandler::Reload);
    Listen(EventName::PlayerEvent::EndCountdownLottery,
           &AutoBuyLotteryTicketPopupHandler::SendRequestCheckExistLotteryLuckyNumberToday);
}

void AutoBuyLotteryTicketPopupHandler::Reload() {
    const auto& used = CheckExistLotteryLuckyNumberTodayServerService::Response();
    if (used.IsError()) {
        return;
    }
    _toSelectHeroIds.clear();
    for (const qint64 id : LotteryTickets::RosterIds()) {
        if (!used.data.contains(id) && !_toSelectHeroIds.contains(id)) {
            _toSelectHeroIds.append(id);
        }
    }
    Slider& bar = slider->Bar();
    // Five free heroes give a range of 0 to 4. One gives a locked slider that stands at 0 and
    // still picks that hero; none gives -1 throughout, for which the members show their defaults.
    const auto top = static_cast<qreal>(_toSelectHeroIds.size() - 1);
    bar.SetInteractable(top > 0);
    bar.SetMinValue(top > 0 ? 0 : -1);
    bar.SetMaxValue(top);
    bar.SetValue(top > 0 ? 0 : top);
    // Raised by hand, and last: the range may have changed while the value stayed the same, and
    // the texts read both ends from the slider.
    emit bar.valueChanged(bar.Value());
}

void AutoBuyLotteryTicketPopupHandler::Pick() {
    LotteryTickets::Publish({});
    // Value 2 takes three heroes; value -1 takes none.
    const auto count = static_cast<qsizetype>(slider->Bar().Value()) + 1;
    LotteryTickets::Publish(_toSelectHeroIds.mid(0, std::max<qsizetype>(count, 0)));
}

KAVO_REGISTER(SliderCoreView, SliderCountText, SliderMaxCountText, SliderStartCountText, TicketPriceBySliderText,
              BuyTicketInsufficientBalance, AutoBuyLotteryTicketPopupHandler)

} // namespace kavo

#include "moc_AutoPick.cpp"
