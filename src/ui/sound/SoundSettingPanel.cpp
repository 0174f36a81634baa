/*
 * Ties four sound controls to the sound settings on the bus. The controls are filled once from
 * there, and afterwards a change to one sends all four values back under the same event. Two flags
 * keep these directions apart: one stops a second filling, the other stops sending while the
 * filling runs.
 */
#include "ui/sound/SoundSettingPanel.h"

#include "core/audio/SoundSettings.h"
#include "net/services/NetworkService.h"

#include <QScopedValueRollback>

namespace kavo {

void SoundSettingPanel::OnCreated() {
    On(musicVolumeSlider, &Slider::valueChanged, &SoundSettingPanel::SendSettingSoundEventData);
    On(sfxVolumeSlider, &Slider::valueChanged, &SoundSettingPanel::SendSettingSoundEventData);
    On(enableMusicSwitcher, &SwitchHandler::valueChanged, &SoundSettingPanel::SendSettingSoundEventData);
    On(enableSfxSwitcher, &SwitchHandler::valueChanged, &SoundSettingPanel::SendSettingSoundEventData);
}

void SoundSettingPanel::OnEnabled() {
    // Settings already on the bus are shown at once; the listener below serves those that arrive
    // later.
    UpdateView();
    ListenWhileEnabled(EventName::UI::Select<SoundSettingData>(), &SoundSettingPanel::UpdateView);
}

void SoundSettingPanel::UpdateView() {
    const auto setting = Bus::Data<SoundSettingData>(EventName::UI::Select<SoundSettingData>());
    // The panel hears its own events too, and `_hasContent` keeps them from setting the controls
    // again. Without a login or data the flag stays false, so the next event or enabling tries
    // again.
    if (_hasContent || NetworkService::IsNotLogged() || !setting) {
        return;
    }
    _hasContent = true;
    // Half-filled controls are no setting: they would be heard as a blip, and stored.
    const QScopedValueRollback filling(_isFilling, true);
    enableMusicSwitcher->SetIsOn(setting->isEnableMusic);
    enableSfxSwitcher->SetIsOn(setting->isEnableSfx);
    musicVolumeSlider->SetInteractable(setting->isEnableMusic);
    musicVolumeSlider->SetValue(setting->musicVolume);
    sfxVolumeSlider->SetInteractable(setting->isEnableSfx);
    sfxVolumeSlider->SetValue(setting->sfxVolume);
}

void SoundSettingPanel::SendSettingSoundEventData() {
    if (!_isFilling) {
        // Moving only the music slider still sends the effects volume and both switches as they
        // stand.
        Bus::Emit(EventName::UI::Select<SoundSettingData>(),
                  SoundSettingData{.musicVolume = static_cast<float>(musicVolumeSlider->Value()),
                                   .sfxVolume = static_cast<float>(sfxVolumeSlider->Value()),
                                   .isEnableMusic = enableMusicSwitcher->IsOn(),
                                   .isEnableSfx = enableSfxSwitcher->IsOn()});
    }
}

void SliderInteractableBySwitcherSetter::OnCreated() {
    // This reacts to changes only, so until the first one the slider keeps the state it was given
    // elsewhere.
    On(switchHandler, &SwitchHandler::valueChanged, [this](bool isOn) { slider->SetInteractable(isOn); });
}

KAVO_REGISTER(SoundSettingPanel, SliderInteractableBySwitcherSetter, SettingPopupNavigationController)

} // namespace kavo

#include "moc_SoundSettingPanel.cpp"
