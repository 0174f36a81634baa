#include "ui/effects/TextEffects.h"

#include "engine/tween/Tweens.h"

namespace kavo {

void HoverText::OnCreated() {
    On(area, &PointerArea::pointerEntered, [this] { Show(*textConfig->hover); });
    On(area, &PointerArea::pointerExited, [this] { Show(*textConfig->normal); });
}

void HoverText::Show(const TextSetting& look) {
    _session.Replace({Tweens::Color(text, look.color, look.duration).SetEase(look.ease)});
}

Routine SpecialTextAnimation::Jump() {
    constexpr double Quickening = 0.3;
    const SpecialTextSetting& jump = *specialTextSetting->jump;
    double pause = jump.spaceDuration;
    for (Label* letter : std::as_const(texts)) {
        Tweens::MoveY(letter, letter->y() - jump.position, jump.jumpDuration)
            .SetEase(jump.ease)
            .SetLoops(jump.loops, jump.loopType);
        co_await Seconds(pause);
        pause -= Quickening;
    }
}

KAVO_REGISTER(HoverText, SpecialTextAnimation)

} // namespace kavo

#include "moc_TextEffects.cpp"
