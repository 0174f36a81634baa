/*
 * Carries the theme as the data of CHANGE_THEME: ThemeChanger emits it, and Current reads it back
 * for listeners such as Background.
 */
#include "core/themes/Theme.h"

#include "core/events/EventName.h"

namespace kavo {

const Theme* Theme::Current() {
    return Bus::DataOr<Theme*>(EventName::WidgetEvent::CHANGE_THEME);
}

void ThemeChanger::OnEnabled() {
    Bus::Emit(EventName::WidgetEvent::CHANGE_THEME, theme);
}

void Background::OnCreated() {
    Listen(EventName::WidgetEvent::CHANGE_THEME, [this] {
        // A theme without a background leaves the previous sprite in place.
        if (const Theme* theme = Theme::Current(); theme && !theme->background.isEmpty()) {
            image->SetSprite(theme->background);
        }
    });
}

KAVO_REGISTER(DecoObjectId, Theme, ThemeChanger, Background)

} // namespace kavo

#include "moc_Theme.cpp"
