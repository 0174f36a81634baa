#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Controls.h"
#include "ui/widgets/VisualQuantityDisplayer.h"

namespace kavo {

/// The faces of the cards, by their number: entry n is card n.
class CardIndexConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QStringList, cardNumberSprites)

    /// Empty for a number without a face.
    QString GetCardSprite(int cardIndex) const { return cardNumberSprites.value(cardIndex); }
    /// A card shows as many pips as its number, up to the highest card's ten, whatever number a server sends.
    static int PipsOf(int cardIndex) { return std::clamp(cardIndex, 0, MostPips); }

    static constexpr int MostPips = 10;
};

/// One card offered this round. A tap picks it; the pick rises and grows until another is picked.
class BattleCard : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_REF(CardIndexConfig, artSet)
    KAVO_REF(QQuickItem, outLine)
    KAVO_OPTIONAL_REF(Label, numberText)
    KAVO_OPTIONAL_REF(VisualQuantityDisplayer, pips)
    /// Moves and grows; the widget that a layout places stays put.
    KAVO_REF(QQuickItem, face)
    KAVO_FIELD(qreal, scaleOnSelected, 1.05)
    KAVO_FIELD(qreal, scaleNormal, 1)
    KAVO_FIELD(double, scaleDuration, 0.3)
    KAVO_FIELD(Ease, scaleEase, Ease::Linear)
    KAVO_FIELD(qreal, positionYOnSelected)
    KAVO_FIELD(double, moveYDuration, 0.3)
    KAVO_FIELD(Ease, moveEase, Ease::Linear)

    void SetIndex(int cardIndex);
    int CardIndex() const { return _cardIndex; }

private:
    void OnCreated() override;
    void OnDisabled() override { PerformAnimation(false); }
    void SelectCard() const;
    void OnSelectCard();
    void PerformAnimation(bool isSelected);

    qreal _positionYNormal = 0;
    int _cardIndex = 0;
};

/// Deals the round's cards, and forgets the last pick, each time it is shown.
class SelectCardPanel : public Component {
    KAVO_COMPONENT
    KAVO_LIST(BattleCard, cards)

private:
    void OnEnabled() override { OnStartRound(); }
    void OnStartRound();
    static void ResetCardSelection();
    void ReloadCards(const QList<int>& numbers);
};

/// Plays the picked card; it can be tapped only while a card is picked.
class SendMessageSelectCardButton : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnSelectCard();
    static void SendMessage();

    Button* _button = nullptr;
};

/// A card that turns over: its back shows while it turns about its upright axis, and its face as it comes round.
/// A tap, when it sits on a button, says which card it is on "CLIENT_SLECTING_CARD".
class Card : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    /// A `Scale` transform of the card; its `xScale` turns it.
    KAVO_REF(QObject, turn)
    KAVO_OPTIONAL_REF(Button, button)
    KAVO_FIELD(int, selectIndex)
    KAVO_FIELD(QString, faceSprite)
    KAVO_FIELD(QString, backSprite)
    KAVO_FIELD(double, turnSeconds, 0.5)
    KAVO_FIELD(double, faceShownAfter, 0.25)

public:
    void SetSelectIndex(int index) { selectIndex = index; }
    void FlipOpenTo(const QString& sprite) { image->SetSpriteName(sprite); }
    Q_INVOKABLE void rotateFlip(const QString& sprite);
    void RotateFlip(const QString& sprite);

signals:
    void onClick();

private:
    void OnCreated() override;
    Routine Turn(QString sprite);
    void SetTurn(double scale) const { turn->setProperty("xScale", scale); }
};

/// Marks the hand that the player picks a card from.
class CardSelector : public Component {
    KAVO_COMPONENT
};

KAVO_ENUM(CountdownType, OnSelect = 0, AfterSelect = 1)

/// The time left to pick a card, in minutes and seconds; it turns to the quick colour near the end.
class SelectCardCountdown : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, timeText)
    KAVO_FIELD(QColor, safeColor)
    KAVO_FIELD(QColor, quickColor)
    KAVO_FIELD(float, quickTime, 10)
    KAVO_FIELD(CountdownType, countdownType, CountdownType::OnSelect)

    static constexpr int SecondsInMinutes = 60;

signals:
    /// Each second of the last few.
    void quickTick();

private:
    void OnCreated() override;
    void StartCountdown();
    void UpdateCountdown(int second);
    void OnSelectCard();
    void OnAttackBoss();
    void StopCountdown();

    /// The deadline in seconds of the game clock, counted on past midnight.
    int _nextCountdownSeconds = 0;
    int _lastSecond = 0;
    bool _isCounting = false;
};

} // namespace kavo
