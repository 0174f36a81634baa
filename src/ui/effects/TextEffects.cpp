/*
 * Animates labels in two ways: a hover recolours one through a session that replaces the running
 * tween, and a coroutine started on enabling makes a row of letters jump until disabling puts them
 * back.
 */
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

void SpecialTextAnimation::OnEnabled() {
    // Rest heights are recorded while the list is empty, so later enablings keep the first
    // baseline.
    if (_restY.isEmpty()) {
        for (const Label* letter : std::as_const(texts)) {
            _restY.append(letter->y());
        }
    }
    StartRoutine(Jump());
}

void SpecialTextAnimation::OnDisabled() {
    // Endless jumps of letters off view would have the window drawn again at every frame, for nothing to see.
    for (qsizetype i = 0; i < texts.size() && i < _restY.size(); ++i) {
        // Kill the tweens before restoring the height, or they could move the letter again.
        Tween::KillAllOf(texts[i]);
        texts[i]->setY(_restY[i]);
    }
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
        // Each wait is 0.3 s shorter than the last: from 1 s they run 1, 0.7, 0.4.
        pause -= Quickening;
    }
}

KAVO_REGISTER(HoverText, SpecialTextAnimation)

} // namespace kavo

#include "moc_TextEffects.cpp"
