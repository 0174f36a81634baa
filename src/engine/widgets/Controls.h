#pragma once

#include "engine/input/PointerArea.h"

#ifndef Q_MOC_RUN
#include <QSet>
#endif

namespace kavo {

/// A widget that the player operates. It holds the state; a QML skin draws it.
class Control : public PointerArea {
    KAVO_BASE
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)

public:
    bool IsInteractable() const { return _blockers.isEmpty(); }
    void SetInteractable(bool interactable) { SetAllowedBy(this, interactable); }
    /// For a control that several components guard: it is interactable only while all of them allow it.
    void SetAllowedBy(const QObject* guard, bool allowed);

signals:
    void interactableChanged();

private:
    bool AcceptsClick(qreal /*travel*/) const override { return IsInteractable(); }

    QSet<const QObject*> _blockers;
};

/// Emits `clicked` while it is interactable.
class Button : public Control {
    KAVO_COMPONENT
};

/// Flips between on and off at each click.
class Toggle : public Control {
    KAVO_COMPONENT
    KAVO_STATE(bool, isOn, IsOn)

public:
    explicit Toggle();
};

/// Picks a number in a range by dragging.
class Slider : public Control {
    KAVO_COMPONENT
    Q_PROPERTY(qreal value READ Value WRITE SetValue NOTIFY valueChanged)
    KAVO_STATE(qreal, minValue, MinValue, 0)
    KAVO_STATE(qreal, maxValue, MaxValue, 1)
    KAVO_FIELD(bool, wholeNumbers)
    /// The room at each end that the knob's centre does not enter.
    KAVO_FIELD(qreal, inset)

public:
    explicit Slider();

    qreal Value() const { return _value; }
    /// Keeps the value in range, and notifies only when it changes.
    void SetValue(qreal value);

signals:
    void valueChanged(qreal value);

private:
    void componentComplete() override;
    void Reclamp() { SetValue(_value); }
    void Follow(QPointF point);

    qreal _value = 0;
};

/// Picks one of a few options from a list that unfolds.
class Dropdown : public Control {
    KAVO_COMPONENT
    KAVO_STATE(QStringList, options, Options)
    /// The index of the chosen option.
    KAVO_STATE(int, value, Value)
    KAVO_STATE(bool, expanded, Expanded)

public:
    explicit Dropdown();
};

} // namespace kavo
