/*
 * Plays the game as a person would: it finds controls by what is visible on the canvas, and taps,
 * drags and types through the window. Lookups lay the window out first, so that they judge current
 * positions, and the `Await` methods play frames until their target appears or throw with the
 * texts on screen. Gestures all end with at least one frame, so that the game has handled the
 * input when they return. Pictures and films are saved only if KAVO_TOUR_PICTURES names a folder.
 */
#include "support/Player.h"

#include "engine/graphics/Label.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Controls.h"
#include "engine/world/World.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kavo {
namespace {

/// The items at and below `item` that a person could make out, in tree order.
template <class T>
QList<T*> Showing(QQuickItem* item = Scene::Root(), qreal opacity = 1) {
    // Opacity multiplies down the tree: 0.6 in a parent and 0.8 in its child make 0.48, which is
    // under the limit and hides the child with everything below it.
    opacity *= item->opacity();
    if (!item->isVisible() || opacity < 0.5 || item->scale() == 0) {
        return {};
    }
    QList<T*> found;
    if (T* match = qobject_cast<T*>(item)) {
        found.append(match);
    }
    for (QQuickItem* child : item->childItems()) {
        found.append(Showing<T>(child, opacity));
    }
    return found;
}

QRectF OnCanvas(const QQuickItem* item) {
    return item->mapRectToItem(Scene::Root(), item->boundingRect());
}

/// The part of an item that neither the canvas's edge nor a list cuts off.
QRectF Unclipped(const QQuickItem* item) {
    // Starts from the part on the canvas and cuts it by each ancestor that clips; the others leave
    // it as it is. The result is empty if nothing remains in view.
    QRectF rect = OnCanvas(item) & Scene::Root()->boundingRect();
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        rect &= outer->clip() ? OnCanvas(outer) : rect;
    }
    return rect;
}

bool CanScrollIntoView(const QQuickItem* item) {
    return item && (item->clip() || qobject_cast<const World*>(item) || CanScrollIntoView(item->parentItem()));
}

QStringList TextsBelow(QQuickItem* item) {
    QStringList texts;
    for (const Label* label : Showing<Label>(item)) {
        if (!label->Text().isEmpty() && !Unclipped(label).isEmpty()) {
            texts.append(label->PlainText());
        }
    }
    return texts;
}

/// The area that a press at this point of the canvas would reach.
PointerArea* AreaAt(QQuickItem* item, QPointF point) {
    // A point outside an item rules out its children only if the item clips, because they may
    // otherwise reach beyond its edges.
    const bool inside = item->contains(item->mapFromItem(Scene::Root(), point));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside)) {
        return nullptr;
    }
    QList<QQuickItem*> children = item->childItems();
    // Searches from the front to the back. The stable sort keeps siblings of equal z in their
    // order, and the loop runs backwards: A, B and C with z 0, 1 and 0 are tried as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (PointerArea* area = AreaAt(*child, point)) {
            return area;
        }
    }
    // A DragSurface is passed over, so the search goes on to whatever lies behind it.
    return inside && !qobject_cast<DragSurface*>(item) ? qobject_cast<PointerArea*>(item) : nullptr;
}

QPointF InWindow(QPointF canvasPoint) {
    return Scene::Root()->mapToScene(canvasPoint);
}

void CheckLayout(const QString& picture) {
    for (const Label* label : Showing<Label>()) {
        if (!label->mayElide && label->IsCutShort()) {
            ADD_FAILURE() << qPrintable(picture) << " cuts this text short: " << qPrintable(label->PlainText());
        }
    }
    for (Control* control : Showing<Control>()) {
        // A control within something that scrolls may be out of view. Others must fit the canvas,
        // with one unit of slack on each side for rounding.
        if (!CanScrollIntoView(control) &&
            !Scene::Root()->boundingRect().adjusted(-1, -1, 1, 1).contains(OnCanvas(control))) {
            ADD_FAILURE() << qPrintable(picture) << " has a control off screen: " << qPrintable(control->objectName())
                          << qPrintable(TextsBelow(control).join(' '));
        }
    }
}

} // namespace

void Player::Step() {
    _step();
    _window.LayOut();
}

void Player::Wait(double seconds) {
    // The small margin keeps rounding in the summed frame times from costing an extra frame. With
    // 0 seconds no frame is played at all, which `Flick` relies on.
    for (const double end = Clock::Time() + seconds - 1e-6; Clock::Time() < end;) {
        Step();
    }
}

void Player::WaitUntil(const std::function<bool()>& condition, double seconds, const QString& what) {
    _window.LayOut();
    // The condition is tested before the deadline, so one that comes true in the last wait still
    // counts. It may also act on the game, as the one in `ScrollTo` does.
    for (const double end = Clock::Time() + seconds; !condition(); Wait(0.1)) {
        if (Clock::Time() >= end) {
            throw std::runtime_error(
                ("Waited in vain for " + what + ". On screen: " + Texts().join(" | ")).toStdString());
        }
    }
}

QList<PointerArea*> Player::UsableControls(const QString& name) {
    QList<PointerArea*> areas = UsableControls();
    // A control goes by its object name or by the whole text of one label in it; part of a label
    // is not enough.
    areas.removeIf([&](PointerArea* area) { return area->objectName() != name && !TextsBelow(area).contains(name); });
    return areas;
}

QList<PointerArea*> Player::UsableControls() {
    _window.LayOut();
    QList<PointerArea*> areas = Showing<PointerArea>();
    // An area counts only if a press at the centre of its visible part would reach that very area,
    // which rules out those covered there by another.
    areas.removeIf([&](PointerArea* area) {
        const auto* control = qobject_cast<Control*>(area);
        return (control && !control->IsInteractable()) || Unclipped(area).isEmpty() ||
               AreaAt(Scene::Root(), Unclipped(area).center()) != area;
    });
    return areas;
}

QList<QPointF> Player::TapTargets() {
    QList<QPointF> points;
    for (PointerArea* area : UsableControls()) {
        points.append(Unclipped(area).center());
    }
    return points;
}

PointerArea& Player::AwaitControl(const QString& name, int nth) {
    // `nth` counts from 0, so there must be more than `nth` matches.
    WaitUntil([&] { return UsableControls(name).size() > nth; }, Patience, "a usable control \"" + name + '"');
    return *UsableControls(name).at(nth);
}

QQuickItem& Player::AwaitObject(const QString& name) {
    QQuickItem* found = nullptr;
    const auto search = [&] {
        for (QQuickItem* item : Showing<QQuickItem>()) {
            // The loop does not stop at a match, so the last one in tree order wins.
            found = item->objectName() == name ? item : found;
        }
        return found != nullptr;
    };
    WaitUntil(search, Patience, "an object \"" + name + '"');
    return *found;
}

void Player::Tap(const QString& control, int nth) {
    TapAt(Locate(control, nth));
}

QPointF Player::Locate(const QString& control, int nth) {
    return Unclipped(&AwaitControl(control, nth)).center();
}

void Player::TapAt(QPointF point) {
    _window.LayOut();
    _window.Press(InWindow(point));
    // Press and release come without a frame between them, so the game sees no time pass while the
    // finger is down.
    _window.Release(InWindow(point));
    Step();
}

void Player::Type(const QString& field, const QString& text) {
    Tap(field);
    // Selecting everything and deleting it clears the field, so the new text replaces the old.
    _window.PressKey(Qt::Key_A, {}, Qt::ControlModifier);
    _window.PressKey(Qt::Key_Backspace);
    for (const QChar letter : text) {
        _window.PressKey(Qt::Key_unknown, letter);
    }
    Step();
}

void Player::PressBack() {
    _window.PressKey(Qt::Key_Back);
    Step();
}

void Player::Slide(const QString& slider, qreal share) {
    const auto& bar = dynamic_cast<Slider&>(AwaitControl(slider));
    // The handle's way runs between the insets: a width of 200, an inset of 10 and a share of 0.25
    // give 10 + 0.25 * 180 = 55.
    const QPointF end(std::lerp(bar.inset, bar.width() - bar.inset, share), bar.height() / 2);
    Drag(OnCanvas(&bar).center(), bar.mapToItem(Scene::Root(), end));
}

void Player::Drag(QPointF from, QPointF to) {
    // The pause before the release lets the movement die down, so that a list stays where it was
    // dragged; `Flick` releases without it.
    constexpr double Rest = 0.2;
    Swipe(from, to, 10, Rest);
}

void Player::Flick(QPointF from, QPointF to) {
    Swipe(from, to, 4, 0);
}

void Player::Swipe(QPointF from, QPointF to, int moves, double rest) {
    _window.LayOut();
    _window.Press(InWindow(from));
    for (int move = 1; move <= moves; ++move) {
        Step();
        // The points are evenly spaced and the last one is exactly `to`: 4 moves over 100 units
        // land at 25, 50, 75 and 100.
        _window.Move(InWindow(from + (to - from) * move / moves));
    }
    Wait(rest);
    _window.Release(InWindow(to));
    Step();
}

void Player::ScrollTo(const QString& list, const QString& wanted) {
    QQuickItem& view = AwaitObject(list);
    const QRectF rect = OnCanvas(&view);
    // Each drag runs from a third of the view past the centre to a third before it. A list 300
    // high moves by about 200, so a third of the old content stays in view and nothing is skipped.
    // It only scrolls forward, so what lies before the current position is not found.
    const QPointF reach =
        view.property("horizontal").toBool() ? QPointF(rect.width() / 3, 0) : QPointF(0, rect.height() / 3);
    const auto scrollOn = [&] {
        if (CanTap(wanted) || TextsBelow(&view).join('\n').contains(wanted)) {
            return true;
        }
        Drag(rect.center() + reach, rect.center() - reach);
        return false;
    };
    WaitUntil(scrollOn, 6 * Patience, '"' + wanted + "\" in " + list);
}

bool Player::Sees(const QString& text) {
    // Part of a text is enough here, unlike the names of controls.
    return !Texts().filter(text).isEmpty();
}

void Player::WaitFor(const QString& text, double seconds) {
    WaitUntil([&] { return Sees(text); }, seconds, '"' + text + '"');
}

QString Player::Reads(const QString& name) {
    return TextsBelow(&AwaitObject(name)).join(' ');
}

QStringList Player::Texts() {
    _window.LayOut();
    return TextsBelow(Scene::Root());
}

void Player::Photograph(const QString& name, double settle) {
    // The last shape has no folder of its own and is the size at which the window is left for the
    // steps that follow.
    const std::pair<QString, QSize> shapes[] = {{"4x3/", {1280, 960}}, {"21x9/", {1680, 720}}, {"", {1280, 720}}};
    const QString folder = qEnvironmentVariable("KAVO_TOUR_PICTURES");
    Wait(settle);
    for (const auto& [shape, size] : shapes) {
        _window.Resize(size);
        _window.LayOut();
        // The layout is checked in every shape, even if no pictures are saved.
        CheckLayout(shape + name);
        if (!folder.isEmpty()) {
            QDir().mkpath(folder + '/' + shape);
            EXPECT_TRUE(_window.Draw().save(folder + '/' + shape + name + ".png", nullptr, 80));
        }
    }
    _window.Draw();
}

void Player::Film(const QString& name, double seconds) {
    if (const QString pictures = qEnvironmentVariable("KAVO_TOUR_PICTURES"); !pictures.isEmpty()) {
        const QString folder = pictures + "/film/" + name;
        // Frames from an earlier film of this name are removed, since a shorter one would leave
        // some of them behind.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        _film = Filming{folder, Clock::Time() + seconds};
    }
}

void Player::Shoot() {
    if (!_film) {
        return;
    }
    if (Clock::Time() > _film->end) {
        _film.reset();
        return;
    }
    // Saves every fourth call, starting with the first. The count is already raised when the file
    // is named, so calls 1, 5 and 9 give 1 / 4, 5 / 4 and 9 / 4, which are files 0000, 0001 and
    // 0002.
    if (_film->frames++ % 4 == 0) {
        _window.LayOut();
        const QImage& frame = _window.Draw();
        const QString file = QString("%1/%2.png").arg(_film->folder).arg(_film->frames / 4, 4, 10, QChar('0'));
        EXPECT_TRUE(frame.scaled(frame.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file));
    }
}

} // namespace kavo
