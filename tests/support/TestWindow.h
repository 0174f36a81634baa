#pragma once

#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace kavo {

/// A window without a screen. It takes real input events, and lays out and draws only when it is asked to.
class TestWindow {
public:
    TestWindow();

    /// Shows the current run's scene.
    void ShowScene();
    void Resize(QSize size);
    void LayOut();
    const QImage& Draw();
    /// Whether the scene has asked to be drawn since the last drawing, as it asks a real window.
    bool HasChanged() const { return _changed; }
    /// Draws the whole scene afresh, as after the window was uncovered, whatever has changed since the last picture.
    QImage Repaint();

    /// Points are in the window's pixels.
    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point);
    void PressKey(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

private:
    void SendMouse(QEvent::Type type, QPointF point, Qt::MouseButton button);

    QQuickRenderControl _control;
    QQuickWindow _window{&_control};
    QImage _image;
    Qt::MouseButtons _buttons;
    bool _changed = true;
};

} // namespace kavo
