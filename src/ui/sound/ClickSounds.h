#pragma once

#include "ui/widgets/ClickAction.h"

namespace kavo {

/// The sound of a kind of control.
class ButtonSoundEffect : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, buttonOnClickEffect)

    void Publish() const;
};

class ButtonOnClickSoundEffect : public ClickAction {
    KAVO_COMPONENT
    KAVO_REF(ButtonSoundEffect, buttonSoundEffectConfig)

    /// First, so that a sound which the click causes replaces the click's own.
    int ExecutionOrder() const override { return -100; }

private:
    void OnClick() override { buttonSoundEffectConfig->Publish(); }
};

class ToggleOnClickSoundEffect : public Component {
    KAVO_COMPONENT
    KAVO_REF(ButtonSoundEffect, buttonSoundEffectConfig)
    KAVO_REF(Toggle, toggle)

private:
    void OnCreated() override;
};

} // namespace kavo
