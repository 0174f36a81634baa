/*
 * Round data comes from the server's start-round reply: the panel clears the pick, then deals the
 * numbers to its cards. A tap puts the card's number on the bus, and the cards and the send button
 * read that one stored pick back instead of keeping copies of their own. The send button passes
 * the pick to the server. The countdown runs beside this on the game clock, started by the round
 * and stopped by the server's replies. The turning card at the end is separate and only announces
 * its own taps.
 */
#include "battle/cards/CardWidgets.h"

#include "battle/services/AttackBossServerService.h"
#include "battle/services/InGameServices.h"
#include "core/clock/TimeManager.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

namespace kavo {
namespace {

// Empty after ResetCardSelection, which emits an empty std::any; the send button relies on that to
// tell "no pick" from a number.
std::optional<int> CurrentPick() {
    return Bus::Data<int>(EventName::Select::BattleCard);
}

} // namespace

void BattleCard::OnCreated() {
    // The resting height must be read before any animation moves the face, since every return to
    // rest aims at it.
    _positionYNormal = face->y();
    if (auto* button = Own<Button>()) {
        On(button, &Button::clicked, &BattleCard::SelectCard);
    }
    Listen(EventName::Select::BattleCard, &BattleCard::OnSelectCard);
}

void BattleCard::SetIndex(int cardIndex) {
    _cardIndex = cardIndex;
    image->SetSpriteName(artSet->GetCardSprite(cardIndex));
    if (numberText) {
        numberText->SetText(QString::number(cardIndex));
    }
    if (pips) {
        pips->VisualDisplay(CardIndexConfig::PipsOf(cardIndex));
    }
    // The new number may or may not match the current pick, so the look is worked out again here.
    OnSelectCard();
}

void BattleCard::SelectCard() const {
    Bus::Emit(EventName::Select::BattleCard, _cardIndex);
}

void BattleCard::OnSelectCard() {
    // Cards are numbered from 1: one that has no number yet is not picked, though a missing pick counts as 0, so that
    // the first hand is dealt at rest like every other.
    const bool isSelected = _cardIndex != 0 && CurrentPick().value_or(0) == _cardIndex;
    if (auto* button = Own<Button>()) {
        // A picked card takes no further taps, so the same pick is not emitted twice in a row.
        button->SetInteractable(!isSelected);
    }
    PerformAnimation(isSelected);
    SetActive(outLine, isSelected);
}

void BattleCard::PerformAnimation(bool isSelected) {
    Tweens::Scale(face, isSelected ? scaleOnSelected : scaleNormal, scaleDuration).SetEase(scaleEase);
    Tweens::MoveY(face, isSelected ? positionYOnSelected : _positionYNormal, moveYDuration).SetEase(moveEase);
}

void SelectCardPanel::OnStartRound() {
    const auto& round = StartRoundServerService::Response();
    if (round.IsError()) {
        return;
    }
    // The pick is cleared before dealing: if 7 was picked last round and 7 is dealt again, the new
    // card would otherwise come up already raised.
    ResetCardSelection();
    ReloadCards(round.data.cardNumbers);
}

void SelectCardPanel::ResetCardSelection() {
    Bus::Emit(EventName::Select::BattleCard, std::any());
}

// With five slots and three numbers, slots 0 to 2 are shown and dealt and slots 3 and 4 are
// hidden. Numbers beyond the last slot are dropped.
void SelectCardPanel::ReloadCards(const QList<int>& numbers) {
    for (qsizetype slot = 0; slot < cards.size(); ++slot) {
        SetActive(cards[slot]->Object(), slot < numbers.size());
        if (slot < numbers.size()) {
            cards[slot]->SetIndex(numbers[slot]);
        }
    }
}

void SendMessageSelectCardButton::OnCreated() {
    _button = Own<Button>();
    On(_button, &Button::clicked, &SendMessageSelectCardButton::SendMessage);
    Listen(EventName::Select::BattleCard, &SendMessageSelectCardButton::OnSelectCard);
}

void SendMessageSelectCardButton::OnEnabled() {
    OnSelectCard();
}

void SendMessageSelectCardButton::OnSelectCard() {
    _button->SetInteractable(CurrentPick().has_value());
}

void SendMessageSelectCardButton::SendMessage() {
    if (const std::optional<int> card = CurrentPick()) {
        SelectCardServerService::SendRequest(*card);
    }
}

void SelectCardCountdown::OnCreated() {
    Listen(EventName::Server::StartRound, &SelectCardCountdown::StartCountdown);
    Listen(EventName::Server::SelectCard, &SelectCardCountdown::OnSelectCard);
    Listen(EventName::Server::AttackBoss, &SelectCardCountdown::OnAttackBoss);
    // The type that follows a pick stays hidden until the server confirms the selection.
    if (countdownType == CountdownType::AfterSelect) {
        SetActive(Object(), false);
    }
}

void SelectCardCountdown::StartCountdown() {
    SetActive(Object(), countdownType == CountdownType::OnSelect);
    TimeManager& clock = *TimeManager::Instance();
    _lastSecond = clock.Seconds();
    _nextCountdownSeconds = _lastSecond + StartRoundServerService::Response().data.RoundSecondsOut();
    // An earlier count still running is removed first, so that UpdateCountdown is not registered
    // twice with the clock.
    StopCountdown();
    _isCounting = true;
    clock.AddEvent(this, &SelectCardCountdown::UpdateCountdown);
}

void SelectCardCountdown::UpdateCountdown(int second) {
    // Past midnight the clock starts again from 0, while the deadline counts on.
    if (second < _lastSecond) {
        // With a day of 86400 seconds, a deadline of 86420 becomes 20 after midnight, so at second
        // 5 there are 15 left.
        _nextCountdownSeconds -= TimeManager::SECOND_PER_DAY;
    }
    _lastSecond = second;
    const int left = std::max(_nextCountdownSeconds - second, 0);
    timeText->SetText(Format("{0:00} : {1:00}", left / SecondsInMinutes, left % SecondsInMinutes));
    const bool isQuick = left <= quickTime;
    timeText->SetColor(isQuick ? quickColor : safeColor);
    // With the default quickTime of 10 this ticks at 3, 2 and 1, not at 0. A quickTime of 2 would
    // leave only 2 and 1.
    if (isQuick && left > 0 && left <= 3) {
        emit quickTick();
    }
    if (left == 0) {
        StopCountdown();
    }
}

// A countdown for picking freezes at its last time, while the other type appears, its count
// already running since the round started.
void SelectCardCountdown::OnSelectCard() {
    if (countdownType == CountdownType::OnSelect) {
        StopCountdown();
    } else {
        SetActive(Object(), true);
    }
}

void SelectCardCountdown::OnAttackBoss() {
    if (AttackBossServerService::IsOvertaken(AttackBossServerService::Response().data)) {
        return;
    }
    SetActive(Object(), false);
    StopCountdown();
}

void SelectCardCountdown::StopCountdown() {
    // The exchange makes repeated calls harmless: the event is removed once for each time it was
    // added.
    if (std::exchange(_isCounting, false)) {
        TimeManager::Instance()->RemoveEvent(this, &SelectCardCountdown::UpdateCountdown);
    }
}

void Card::OnCreated() {
    if (button) {
        On(button, &Button::clicked, [this] {
            emit onClick();
            Bus::Emit(EventName::ScreenEvent::Battle::SELECTING_CARD, selectIndex);
        });
    }
}

void Card::rotateFlip(const QString& sprite) {
    Guarded(this, [this, &sprite] { RotateFlip(sprite); });
}

void Card::RotateFlip(const QString& sprite) {
    StartRoutine(Turn(sprite));
}

// The sprite is taken by value because the routine goes on after the caller's string may be gone.
Routine Card::Turn(QString sprite) {
    image->SetSpriteName(backSprite);
    SetTurn(-1);
    // The scale runs from -1 to 1. With the defaults, 0.25 of 0.5 seconds is progress 0.5 and
    // scale 0, so the picture changes while the card is edge-on. Another turnSeconds needs
    // faceShownAfter at half of it, and the easing must stay linear.
    Tween(turn, turnSeconds, [this](double progress) { SetTurn(2 * progress - 1); }).SetEase(Ease::Linear);
    co_await Seconds(faceShownAfter);
    image->SetSpriteName(sprite);
}

KAVO_REGISTER(CardIndexConfig, BattleCard, SelectCardPanel, SendMessageSelectCardButton, Card, CardSelector,
              CountdownType, SelectCardCountdown)

} // namespace kavo

#include "moc_CardWidgets.cpp"
