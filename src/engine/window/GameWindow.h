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
    /// Call it once the application object is made, before the window: where the OpenGL found is drawn on the
    /// processor, the software scene graph draws instead, which costs a fraction of an emulated graphics card's
    /// drawing. A choice already made, by the process or by Qt's own settings, stands.
    static void ChooseRenderer();
    /// Whether the renderer that OpenGL names is a rasteriser that runs on the processor.
    static bool IsSoftwareRasteriser(const QString& renderer);
    /// Where a window of the game opens on a screen whose free area is `available`: the design size where it fits,
    /// otherwise as large as fits in the game's shape, in the middle of the area.
    static QRect PlaceIn(const QRect& available);

    explicit GameWindow(Game& game);

private:
    void exposeEvent(QExposeEvent* event) override;
    void PlayFrame();

    Game& _game;
    QTimer _frames;
    QElapsedTimer _sinceLastFrame;
    bool _played = false;
    bool _placed = false;
};

} // namespace kavo
