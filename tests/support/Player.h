#pragma once

#include "support/TestWindow.h"

#include <functional>

namespace kavo {

class PointerArea;

/// Plays the scene as a person does: reads what is on screen, and taps, drags and types with real events.
/// A control is named by its `objectName` or by the whole text of a label on it. Whatever cannot be done within
/// a few seconds of game time throws, with a list of what was on screen.
class Player {
public:
    /// `step` plays one frame of the game.
    explicit Player(std::function<void()> step) : _step(std::move(step)) {}

    void Wait(double seconds);

    /// Waits until the control is uncovered and usable. Of several with one name, `nth` counts in tree order.
    void Tap(const QString& control, int nth = 0);
    /// Where `Tap` would tap, on the canvas.
    QPointF Locate(const QString& control, int nth = 0);
    /// Taps a point of the canvas, whatever is there.
    void TapAt(QPointF point);
    /// Replaces the text of an input field.
    void Type(const QString& field, const QString& text);
    /// Presses the phone's back key.
    void PressBack();
    /// Drags a slider's knob to a share of its range, from 0 to 1.
    void Slide(const QString& slider, qreal share);
    /// Drags between points of the canvas, and rests before letting go.
    void Drag(QPointF from, QPointF to);
    /// Swipes quickly and lets go at once, so that a list runs on by itself.
    void Flick(QPointF from, QPointF to);
    /// Drags the named list or view onward until it shows that control or text.
    void ScrollTo(const QString& list, const QString& wanted);

    /// Whether a label on screen contains the text now.
    bool Sees(const QString& text);
    void WaitFor(const QString& text, double seconds = Patience);
    /// The text of the named label, or those of the labels below the named object, joined by spaces.
    QString Reads(const QString& name);
    /// Whether the control is on screen, uncovered and usable now.
    bool CanTap(const QString& control) { return !UsableControls(control).isEmpty(); }
    QStringList Texts();
    /// Where on the canvas each control that could be tapped now lies.
    QList<QPointF> TapTargets();
    /// Every control that could be tapped now.
    QList<PointerArea*> Controls() { return UsableControls(); }

    /// Lets the screen settle, checks at 4:3, 16:9 and 21:9 that no text is cut and no control is off screen, and
    /// leaves a picture in the folder that `KAVO_TOUR_PICTURES` names, if any.
    void Photograph(const QString& name, double settle = 0.5);

    /// For the next `seconds` of game time, whoever plays its frames, leaves a picture of every fourth frame at half
    /// size in the folder `film/<name>` of the pictures' folder, if there is one. The test's `Step` calls `Shoot`.
    void Film(const QString& name, double seconds);
    void Shoot();

    TestWindow& Window() { return _window; }

private:
    static constexpr double Patience = 10;

    void Step();
    /// Presses, moves there in that many frames, rests that long and lets go.
    void Swipe(QPointF from, QPointF to, int moves, double rest);
    void WaitUntil(const std::function<bool()>& condition, double seconds, const QString& what);
    QList<PointerArea*> UsableControls(const QString& name);
    QList<PointerArea*> UsableControls();
    PointerArea& AwaitControl(const QString& name, int nth = 0);
    QQuickItem& AwaitObject(const QString& name);

    std::function<void()> _step;
    TestWindow _window;

    struct Filming {
        QString folder;
        double end = 0;
        int frames = 0;
    };
    std::optional<Filming> _film;
};

} // namespace kavo
