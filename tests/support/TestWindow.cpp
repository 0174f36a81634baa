/*
 * Renders a Qt Quick window into an image in memory and feeds it hand-made input events. `Draw`
 * polishes, syncs and renders in that order, as each stage builds on the one before. The held
 * mouse buttons carry over from one event to the next, so a move between press and release counts
 * as a drag.
 */
#include "support/TestWindow.h"

#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <QCoreApplication>
#include <QQuickRenderTarget>

namespace kavo {

TestWindow::TestWindow() {
    _window.setColor(Qt::black);
    Resize(Scene::DesignSize.toSize());
    // No window system gives this window the focus, so the event that would tell it so is sent by
    // hand.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&_window, &focus);
    for (const auto changed : {&QQuickRenderControl::renderRequested, &QQuickRenderControl::sceneChanged}) {
        QObject::connect(&_control, changed, [this] { _changed = true; });
    }
}

void TestWindow::ShowScene() {
    // A scene already in a window stays there, so every layout can call this.
    if (!Scene::Root()->window()) {
        Scene::ShowIn(_window.contentItem());
    }
}

void TestWindow::Resize(QSize size) {
    _image = QImage(size, QImage::Format_RGB32);
    _window.setGeometry(_image.rect());
    _window.contentItem()->setSize(size);
    _window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&_image));
}

void TestWindow::LayOut() {
    ShowScene();
    _control.polishItems();
}

const QImage& TestWindow::Draw() {
    // Before drawing, so that a change that drawing itself makes asks for the next picture.
    _changed = false;
    LayOut();
    _control.sync();
    _control.render();
    return _image;
}

QImage TestWindow::Repaint() {
    LayOut();
    return _window.grabWindow();
}

void TestWindow::Press(QPointF point) {
    _buttons = Qt::LeftButton;
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void TestWindow::Move(QPointF point) {
    SendMouse(QEvent::MouseMove, point, Qt::NoButton);
}

void TestWindow::Release(QPointF point) {
    // `buttons` tells what is still held after the event, so it is cleared first, while `button`
    // names the one let go.
    _buttons = Qt::NoButton;
    SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton);
}

void TestWindow::PressKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&_window, &event);
    }
}

void TestWindow::SendMouse(QEvent::Type type, QPointF point, Qt::MouseButton button) {
    QMouseEvent event(type, point, point, point, button, _buttons, Qt::NoModifier);
    // Stamps are milliseconds of the game's clock, so gesture speeds do not depend on how fast the
    // test runs. Time 0.5 gives 501; the added 1 keeps the first stamp from being 0.
    event.setTimestamp(1 + qRound64(Clock::Time() * 1000));
    QCoreApplication::sendEvent(&_window, &event);
}

} // namespace kavo
