/*
 * Shows each toast in a row of its own for a while. Enabling a panel claims a row and starts a
 * routine that slides the content frame in, waits, slides it out and deactivates the panel, which
 * gives the row back. The frame is enabled before its panel, so it is back at its start, with the
 * new text, when the slide begins.
 */
#include "ui/feedback/ToastPanel.h"

#include "core/events/EventName.h"
#include "engine/core/Game.h"
#include "engine/tween/Tweens.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

namespace {

/// Oldest first.
QList<ToastPanel*>& ShowingToasts() {
    return PerGame<QList<ToastPanel*>>();
}

} // namespace

void ToastContentFrame::MoveFade(ToastFade fade, double duration) {
    const bool in = fade == ToastFade::FadeIn;
    Tweens::Move(Object(), (in ? showPoint : hidePoint)->position(), duration).SetEase(ease);
    Tweens::Fade(canvasGroup, in ? 1 : 0, duration).SetEase(ease);
}

void ToastContentFrame::OnEnabled() {
    // A tween left from an earlier showing would go on changing the position and opacity that are
    // reset below.
    Tween::KillAllOf(Object());
    Tween::KillAllOf(canvasGroup);
    Object()->setPosition(_startPosition);
    canvasGroup->setOpacity(0);

    const auto toast = Bus::DataOr<ToastData>(EventName::ScreenEvent::ShowToastPanel);
    contentText->ShowAsWritten(toast.content);
    switch (toast.toastLevel) {
    case ToastLevel::Safe:
        background->SetSprite(toastBackgroundArtSet->safe);
        break;
    case ToastLevel::Danger:
        background->SetSprite(toastBackgroundArtSet->danger);
        break;
    default:
        background->SetSprite(toastBackgroundArtSet->neutral);
    }
}

void ToastPanel::OnEnabled() {
    // With three toasts showing, the oldest is switched off to make room; its OnDisabled takes it
    // out of the list.
    if (ShowingToasts().size() == Rows) {
        ShowingToasts().first()->SetActive(false);
    }
    // Finds the lowest row that no showing toast holds: with rows 0 and 2 taken, it stops at 1.
    int free = 0;
    while (std::ranges::count(ShowingToasts(), free, &ToastPanel::Row) > 0) {
        ++free;
    }
    SetRow(free);
    ShowingToasts().append(this);
    StartRoutine(ShowForAMoment());
}

void ToastPanel::OnDisabled() {
    ShowingToasts().removeOne(this);
}

Routine ToastPanel::ShowForAMoment() {
    toastContentFrame->MoveFade(ToastFade::FadeIn, toastPanelConfig->moveDuration);
    co_await Seconds(toastPanelConfig->delayHide);
    toastContentFrame->MoveFade(ToastFade::FadeOut, toastPanelConfig->moveDuration);
    // Waits for the slide out to end, since deactivating at once would cut it off.
    co_await Seconds(toastPanelConfig->moveDuration);
    SetActive(false);
}

KAVO_REGISTER(ToastFade, ToastPanelConfig, ToastBackgroundArtSet, ToastContentFrame, ToastPanel)

} // namespace kavo

#include "moc_ToastPanel.cpp"
