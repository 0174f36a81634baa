/*
 * Plays the opening of a mystery chest as a chain of tweens, each step starting the next: squeeze,
 * spring back, shake, lid lift, then the opened picture. The classes don't call one another but
 * meet through bus events. PressMysteryChest on the bus turns the hover off, and MysteryChestDecor
 * turns it on again and lights the decoration. RenewMysteryChest puts the lid and body back. The
 * touch block is lifted when the press component is enabled, so a new opening needs it enabled
 * again.
 */
#include "inventory/chest/ChestStaging.h"

#include "engine/tween/Tweens.h"
#include "wallet/logs/HistoryDropdownType.h"

namespace kavo {

namespace {

void PlaySound(const QString& clip) {
    Bus::Emit(EventName::WidgetEvent::PLAY_SOUND_ACTION, SoundClip(clip));
}

} // namespace

// Connects the three pointer signals once. A release that is not followed by a click still goes
// on, because the end of the spring-back in Release also calls Shake.
void PressMysteryChest::OnCreated() {
    On(chestButton, &Button::pointerDown, &PressMysteryChest::Press);
    On(chestButton, &Button::pointerUp, &PressMysteryChest::Release);
    // The click comes after the pointer is let go, and starts the shake at once.
    On(chestButton, &Button::clicked, &PressMysteryChest::Shake);
}

// Brings back the closed chest. The opened picture is set to zero opacity as well as hidden, since
// Reveal activates it and then fades it in from the opacity it has.
void PressMysteryChest::OnEnabled() {
    _tweens.Cancel();
    SetActive(block, false);
    SetActive(chestOpened, false);
    chestOpened->setOpacity(0);
    SetActive(chestClose, true);
}

void PressMysteryChest::Press() {
    if (IsActiveSelf(block)) {
        return;
    }
    // EnableHoverMysteryChest answers this by disabling the hover, whose Enter and Settle then
    // return early and start no tweens on the lid and chest during the opening.
    Bus::Emit(EventName::Server::PressMysteryChest);
    const ClickButtonSetting& in = *clickButtonConfig->chestIn;
    _tweens.Replace({Tweens::Scale(chest, in.scale, in.duration).SetEase(in.ease),
                     Tweens::Scale(lid, in.scale, in.duration).SetEase(in.ease)});
}

void PressMysteryChest::Release() {
    if (IsActiveSelf(block)) {
        return;
    }
    // Set before anything else, so that Press and Release ignore further touches for the rest of
    // the opening.
    SetActive(block, true);
    PlaySound(open);
    const ClickButtonSetting& out = *clickButtonConfig->chestOut;
    _tweens.Replace(
        {Tweens::Scale(chest, out.scale, out.duration).SetEase(out.ease),
         Tweens::Scale(lid, out.scale, out.duration).SetEase(out.ease).OnComplete(this, [this] { Shake(); })});
}

void PressMysteryChest::Shake() {
    const ClickButtonSetting& shake = *clickButtonConfig->shake;
    const auto shaking = [&](QQuickItem* item) {
        return Tweens::Shake(item, shake.durationShake, shake.strength, shake.vibrato, shake.randomness)
            .SetEase(shake.ease);
    };
    _tweens.Replace({shaking(chest), shaking(lid).OnComplete(this, [this] { LiftLid(); })});
}

// Grows and raises the lid together, and opens the chest when the rise ends. The target is
// relative to where the lid is now, and y grows downwards: from y 40 with an up of 15 it goes to
// 25.
void PressMysteryChest::LiftLid() {
    const ClickButtonSetting& shake = *clickButtonConfig->shake;
    _tweens.Replace(
        {Tweens::Scale(lid, shake.scale, shake.duration).SetEase(shake.ease),
         Tweens::MoveY(lid, lid->y() - shake.up, shake.duration).SetEase(shake.ease).OnComplete(this, [this] {
             Open();
         })});
}

void PressMysteryChest::Open() {
    SetActive(chestClose, false);
    StartRoutine(Reveal());
}

// Fades the opened chest in, waits, then announces the lights and fades the picture to its second
// opacity. The wait runs from the start of the first fade, not from its end, so a normal duration
// above RevealSeconds would be cut into by the second fade.
Routine PressMysteryChest::Reveal() {
    SetActive(chestOpened, true);
    const FadeSetting& normal = *fadeConfig->normal;
    _tweens.Replace({Tweens::Fade(chestOpened, normal.visible, normal.duration).SetEase(normal.ease)});
    co_await Seconds(RevealSeconds);
    Bus::Emit(EventName::Server::MysteryChestDecor);
    const FadeSetting& after = *fadeConfig->invincible;
    _tweens.Replace({Tweens::Fade(chestOpened, after.visible, normal.duration).SetEase(after.ease)});
}

void HoverMysteryChest::OnCreated() {
    On(area, &PointerArea::pointerEntered, &HoverMysteryChest::Enter);
    On(area, &PointerArea::pointerExited, &HoverMysteryChest::Settle);
}

// Takes the lid's height at each enabling as the resting height that Enter and Settle work from.
void HoverMysteryChest::OnEnabled() {
    _startPosition = lid->y();
    _tweens.Cancel();
}

void HoverMysteryChest::Enter() {
    // The signals were connected at creation and still arrive while the hover is switched off, so
    // the state is checked here.
    if (!IsActiveAndEnabled()) {
        return;
    }
    const HoverButtonSetting& in = *hoverButtonConfig->chestIn;
    _tweens.Replace(
        {Tweens::MoveY(lid, _startPosition - in.up, in.duration).SetEase(in.ease),
         Tweens::Scale(lid, in.scale, in.duration).SetEase(in.ease),
         Tweens::Scale(chest, in.scale, in.duration).SetEase(in.ease).OnComplete(this, [this] { Settle(); })});
}

void HoverMysteryChest::Settle() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const HoverButtonSetting& back = *hoverButtonConfig->moveY;
    const HoverButtonSetting& out = *hoverButtonConfig->chestOut;
    _tweens.Replace({Tweens::MoveY(lid, _startPosition, back.duration).SetEase(back.ease),
                     Tweens::Scale(lid, out.scale, out.duration).SetEase(out.ease),
                     Tweens::Scale(chest, out.scale, out.duration).SetEase(out.ease)});
}

// Starts with the hover on, whatever state it was left in when this component was last disabled.
void EnableHoverMysteryChest::OnEnabled() {
    ListenWhileEnabled(EventName::Server::PressMysteryChest, [this] { SetHover(false); });
    ListenWhileEnabled(EventName::Server::MysteryChestDecor, [this] { SetHover(true); });
    SetHover(true);
}

void EnableHoverMysteryChest::SetHover(bool on) const {
    if (auto* hover = FindComponent<HoverMysteryChest>(chest)) {
        hover->SetEnabled(on);
    }
}

// Puts the decoration at its invincible opacity before listening, so that LightUp has something to
// fade from.
void MysteryChestDecor::OnEnabled() {
    FadeAll(*fadeConfig->invincible);
    ListenWhileEnabled(EventName::Server::MysteryChestDecor, &MysteryChestDecor::LightUp);
}

void MysteryChestDecor::LightUp() {
    PlaySound(spawn);
    FadeAll(*fadeConfig->normal);
}

// Fades the five items alike and hands them to the session as one set, so a later call replaces
// all five together.
void MysteryChestDecor::FadeAll(const FadeSetting& setting) {
    QList<Tween> fades;
    for (QQuickItem* item : {light1, light2, line, title, text}) {
        fades.append(Tweens::Fade(item, setting.visible, setting.duration).SetEase(setting.ease));
    }
    _tweens.Replace(fades);
}

// Remembers the resting places at creation, before an opening has moved the parts; every reset
// returns to these.
void RenewMysterryChest::OnCreated() {
    _lidPosition = lid->position();
    _bodyPosition = body->position();
}

// Enabling counts as a purchase: the sound plays at once, and again at each SoundEffect event
// while enabled.
void RenewMysterryChest::OnEnabled() {
    PlayBuy();
    ListenWhileEnabled(EventName::Server::SoundEffect, &RenewMysterryChest::PlayBuy);
    ListenWhileEnabled(EventName::Server::RenewMysteryChest, &RenewMysterryChest::Reset);
    Reset();
}

void RenewMysterryChest::PlayBuy() const {
    PlaySound(buy);
}

// Undoes both what LiftLid moved and what the press and lift scaled, hence position and scale for
// each part.
void RenewMysterryChest::Reset() const {
    Tweens::Move(lid, _lidPosition, ResetSeconds);
    Tweens::Move(body, _bodyPosition, ResetSeconds);
    Tweens::Scale(lid, 1, ResetSeconds);
    Tweens::Scale(body, 1, ResetSeconds);
}

void RenewMysteryChestButton::OnCreated() {
    On(button, &Button::clicked, [] { Bus::Emit(EventName::Server::RenewMysteryChest); });
}

void OpenChestVFXHandler::OnCreated() {
    On(openButton, &Button::clicked, &OpenChestVFXHandler::Act);
    // The reference is optional and typed as a plain item; the cast gives null for a missing item
    // or one that is not a Button, and then nothing is connected.
    if (auto* bank = qobject_cast<Button*>(bankButton)) {
        On(bank, &Button::clicked,
           [] { Bus::Emit(EventName::UI::Select<HistoryDropdownType>(), HistoryDropdownType::Mystery); });
    }
}

void OpenChestVFXHandler::OnEnabled() {
    idleDirector->Play();
    emit idleActiveObject();
    actionDirector->Stop();
}

void OpenChestVFXHandler::Act() {
    idleDirector->Stop();
    actionDirector->Play();
    emit actionActiveObject();
    StartRoutine(ShowButtons());
}

// With the constants as they are, the buttons start to grow 5 seconds after the click and reach
// full size at 5.5.
Routine OpenChestVFXHandler::ShowButtons() {
    co_await Seconds(ButtonsDelaySeconds);
    ScaleButtons(1);
}

// Shrinks the buttons again so that the next opening can grow them from nothing.
void OpenChestVFXHandler::OnDisabled() {
    ScaleButtons(0);
}

void OpenChestVFXHandler::ScaleButtons(qreal scale) const {
    for (QQuickItem* button : {okButton, bankButton}) {
        if (button) {
            Tweens::Scale(button, scale, ButtonsGrowSeconds);
        }
    }
}

// The hold counts from the start of the quick fade-in. With the default values the image begins to
// fade at 0.5 seconds and is gone at about 1 second.
Routine OpenMysteryChestReward::Flash() {
    _tweens.Replace({Tweens::Fade(image, fade, 0.01).SetEase(ease)});
    co_await Seconds(duration);
    _tweens.Replace({Tweens::Fade(image, 0, fadeDuration).SetEase(ease)});
}

void MysteryChestRewardAnimation::OnEnabled() {
    // Straightens the cell first, since it may have been disabled in mid-swing and would otherwise
    // rock from that tilt.
    mysteryItemViewer->setRotation(0);
    Tweens::Rotate(mysteryItemViewer, angle, duration).SetEase(ease).SetLoops(loops, loopType);
}

// With loops at 3 the sound plays at 0, 1 and 2 seconds and the routine ends at 3. Zero or a
// negative number plays nothing.
Routine MysteryChestRewardAnimation::SoundEffect() {
    for (int played = 0; played < loops; ++played) {
        PlaySound(audio);
        co_await Seconds(1);
    }
}

KAVO_REGISTER(PressMysteryChest, HoverMysteryChest, EnableHoverMysteryChest, MysteryChestDecor, RenewMysterryChest,
              RenewMysteryChestButton, OpenChestVFXHandler, OpenMysteryChestReward, MysteryChestRewardAnimation)

} // namespace kavo

#include "moc_ChestStaging.cpp"
