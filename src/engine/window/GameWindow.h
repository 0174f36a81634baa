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

    explicit GameWindow(Game& game);

private:
    void PlayFrame();

    Game& _game;
    QTimer _frames;
    QElapsedTimer _sinceLastFrame;
};

} // namespace kavo
