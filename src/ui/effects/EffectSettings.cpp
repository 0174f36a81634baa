/*
 * Registers the data types that tune the button, text and tab effects; it has no logic of its own.
 */
#include "ui/effects/EffectSettings.h"

namespace kavo {

KAVO_REGISTER(TweenSetting, ClickButtonSetting, ClickButtonConfig, FadeSetting, FadeConfig, HoverButtonSetting,
              HoverButtonConfig, TextSetting, TextConfig, TabTweenSetting, SpecialTextSetting, SpecialTextConfig)

} // namespace kavo

#include "moc_EffectSettings.cpp"
