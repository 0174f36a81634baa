#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

namespace kavo {

class Game;

/// Shows the scene and plays the game's frames in real time. The frames go on while nothing needs drawing.
class GameWindow : public QQuickWindow {
public:
    /// Call it before the application object is made.
    static void PrepareProcess();
    /// The same for a process with no display, no sound card and nothing of the user's own files, which live in `home`
    /// instead; it draws with the software renderer.
    static void PrepareHeadlessProcess(const QString& home);

    explicit GameWindow(Game& game);

private:
    void exposeEvent(QExposeEvent* event) override;
    void PlayFrame();

    Game& _game;
    QTimer _frames;
    QElapsedTimer _sinceLastFrame;
    bool _played = false;
};

} // namespace kavo
