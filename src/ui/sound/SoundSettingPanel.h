#pragma once

#include "ui/controllers/AScreenController.h"
#include "ui/widgets/SwitchHandler.h"

namespace kavo {

/// Edits the sound settings; every change is heard and stored at once.
class SoundSettingPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Slider, musicVolumeSlider)
    KAVO_REF(Slider, sfxVolumeSlider)
    KAVO_REF(SwitchHandler, enableMusicSwitcher)
    KAVO_REF(SwitchHandler, enableSfxSwitcher)

    int ExecutionOrder() const override { return 500; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void UpdateView();
    void SendSettingSoundEventData();

    bool _hasContent = false;
    bool _isFilling = false;
};

/// Lets a slider be moved only while its switch is on.
class SliderInteractableBySwitcherSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Slider, slider)
    KAVO_REF(SwitchHandler, switchHandler)

private:
    void OnCreated() override;
};

/// Gives the settings their Enter and Exit events.
class SettingPopupNavigationController : public AKavoScreenController {
    KAVO_COMPONENT
};

} // namespace kavo
