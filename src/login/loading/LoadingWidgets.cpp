#include "login/loading/LoadingWidgets.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "login/loading/LoadingPanelReporter.h"

namespace kavo {

void LoadingBar::OnCreated() {
    LoadingPanelReporter* reporter = LoadingPanelReporter::Instance();
    processBar->durationTweenOnValueChange = reporter->config->GetMainHallDelay();
    On(reporter, &LoadingPanelReporter::OnLoading, [this](double progress) {
        processBar->UpdateView(progress, 1);
        ShowFill();
    });
    // The label reads what the bar shows as it glides, not where it is going: it says 100% as the bar fills up.
    On(processBar->currentValueBar, &Picture::fillAmountChanged, &LoadingBar::ShowFill);
}

void LoadingBar::OnEnabled() {
    processBar->ResetView();
    ShowFill();
}

void LoadingBar::ShowFill() {
    processBar->SetProcessText(Format(processBar->textFormat, processBar->currentValueBar->FillAmount(), 1));
}

void LoadingCover::OnCreated() {
    On(LoadingPanelReporter::Instance(), &LoadingPanelReporter::OnLoading, &LoadingCover::OnProgress);
}

void LoadingCover::OnProgress(double progress) {
    Uncover();
    if (progress == 1) {
        const LoadingConfig& config = *LoadingPanelReporter::Instance()->config;
        StartRoutine(Cover(config.GetMainHallDelay(), config.GetAnimationCoverDelay()));
    }
}

void LoadingCover::Uncover() {
    StopRoutines();
    Tween::KillAllOf(cover);
    cover->setOpacity(0);
}

Routine LoadingCover::Cover(double delay, double duration) {
    co_await Seconds(delay);
    cover->setOpacity(startFade);
    Tweens::Fade(cover, endFade, duration).SetEase(ease);
}

void LoadingStallNotice::OnCreated() {
    LoadingPanelReporter* reporter = LoadingPanelReporter::Instance();
    On(reporter, &LoadingPanelReporter::OnStalled, [this] { Show(true); });
    On(reporter, &LoadingPanelReporter::OnLoading, [this] { Show(false); });
    On(retryButton, &Button::clicked, [reporter] { reporter->Retry(); });
    On(signInButton, &Button::clicked, [reporter] { reporter->GiveUp(); });
}

void LoadingStallNotice::OnEnabled() {
    Show(LoadingPanelReporter::Instance()->IsStalled());
}

void LoadingStallNotice::Show(bool isStalled) {
    SetActive(notice, isStalled);
    SetActive(progress, !isStalled);
}

void GameTipText::OnEnabled() {
    if (const QStringList& tips = tipsPreBuilt->tips; !tips.isEmpty()) {
        tipText->SetText(tips[Random::Below(tips.size())]);
    }
}

KAVO_REGISTER(LoadingBar, LoadingCover, LoadingStallNotice, GameTipsPreBuilt, GameTipText)

} // namespace kavo

#include "moc_LoadingWidgets.cpp"
